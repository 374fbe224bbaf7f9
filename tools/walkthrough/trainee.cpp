#include "walkthrough/trainee.h"

#include "runtime/core/clock.h"
#include "runtime/toolkit/tracked_rig.h"

namespace varnel::walkthrough {
namespace {

constexpr float kGlanceTime = 0.2F;
// By then a pulse that has just begun is at its brightest.
constexpr float kReactionTime = 0.8F;
constexpr float kDawdlingTime = 16;

// A checklist is each participant's own, so even one who only watches has to page through it.
bool HasPageToTurn() {
    return std::ranges::any_of(FindJobs(),
                               [](const Job& job) { return job.target->tag() == "Next"; });
}

}  // namespace

Trainee::Trainee(Body& body, std::optional<unsigned> clumsySeed)
    : body_(body), clumsy_(clumsySeed.has_value()), random_(clumsySeed.value_or(0)) {
    Work();
}

Task Trainee::Work() {
    for (;;) {
        co_await Delay(kGlanceTime);
        if (onlyStarts && !FindButton("Start") && !HasPageToTurn()) {
            body_.StepBack();
            continue;
        }
        if (Jobs().empty()) {
            body_.StepBack();
            if (clumsy_ && Chance(0.03F)) co_await Fidget();
            continue;
        }
        co_await Delay(kReactionTime);
        const std::vector<Job> jobs = Jobs();
        if (jobs.empty()) continue;
        AboutToWork();
        if (!clumsy_) {
            co_await Do(body_, Side::Right, jobs.front());
        } else if (const Job job = AnyOf(jobs); Chance(0.45F)) {
            co_await Blunder(job);
        } else {
            co_await Do(body_, AnyHand(), job);
        }
    }
}

std::vector<Job> Trainee::Jobs() {
    std::vector<Job> jobs = FindJobs();
    const auto point = std::ranges::find(jobs, Job::Point, &Job::kind);
    if (!SelectingHand()) {
        invited_ = {};
    } else if (point != jobs.end()) {
        invited_ = point->target;
    } else if (jobs.empty() && invited_ && invited_->active()) {
        jobs.push_back({Job::Point, invited_});
    }
    return jobs;
}

Task Trainee::Blunder(Job job) {
    if (Chance(0.2F)) co_return co_await Delay(kDawdlingTime);
    if (job.part) co_return co_await Misplace(job.part);
    co_await LetGo(body_);
    if (job.kind == Job::Point) co_return co_await PointAstray(job);
    Object* back = FindButton("Previous");
    const Ref<Object> button = back && Chance(0.3F) ? Ref<Object>(back) : job.target;
    const Side side = AnyHand();
    if (job.kind == Job::Click && Chance(0.7F))
        co_return co_await body_.Click(side, button->position(), 2);
    co_await body_.Poke(side, button);
    if (button->active()) co_await body_.Poke(side, button);
}

// A wrong selection may end the pulse, so they keep in mind what it was that pulsed.
Task Trainee::PointAstray(Job job) {
    const Side side = SelectingHand().value_or(Side::Right);
    co_await body_.Click(side, TrackedRig::Local()->feet() + kForward * 0.2F);
    std::vector<Object*> others = Selectables();
    std::erase_if(others, [&](const Object* other) { return other->tag() == job.target->tag(); });
    if (!others.empty()) co_await PointAt(body_, AnyOf(others));
    co_await Do(body_, side, job);
}

Task Trainee::Fidget() {
    const std::vector<Interactable*> parts = LooseParts();
    if (!parts.empty()) co_await Misplace(AnyOf(parts));
}

// Tries the part in any zone, or leaves it anywhere within an arm's length: in the air, on the far
// side of the deck or in the wall.
Task Trainee::Misplace(Ref<Interactable> part) {
    const Side side = AnyHand();
    co_await Take(body_, side, part);
    if (const Ref drive = Drive::WorkedBy(*part)) {
        co_await WorkDrive(body_, side, drive, std::uniform_real_distribution<float>()(random_));
    } else if (!SnapZone::Running().empty() && Chance(0.5F)) {
        co_await Carry(body_, side, AnyOf(SnapZone::Running())->object().pose());
    } else {
        vec3 way;
        for (const Axis axis : {X, Y, Z})
            way[axis] = std::uniform_real_distribution(-0.8F, 0.8F)(random_);
        co_await Carry(body_, side, Pose{part->object().position() + way, Euler(way * 90.0F)});
    }
    co_await LetGo(body_);
}

}  // namespace varnel::walkthrough
