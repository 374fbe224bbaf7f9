#include "walkthrough/module_run.h"

#include "engine/ui/persistent_menu_handler.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/toolkit/tracked_rig.h"
#include "runtime/ui/panel_placement.h"
#include "runtime/video/video_player.h"

namespace varnel::walkthrough {
namespace {

// How long one internal step may last, in seconds, before the trainee counts as stuck.
constexpr double kPatience = 240;
constexpr double kClumsyPatience = 900;
// Where the menu that says "on your left" may be, in degrees to the left of where the user looks,
// and for how long it may be elsewhere while it comes after them. A hand at work on it holds it.
constexpr float kMenuNearest = -10;
constexpr float kMenuFarthest = 75;
constexpr double kMenuFollowTime = 0.5;
// How long the trainee looks at the card at the end before the last picture.
constexpr double kReadingTime = 1.5;
// A pause this long after a clip means that no other follows.
constexpr double kSilence = 5;
// Shorter than the briefest pulse with which a step shows something.
constexpr float kDemonstrationDelay = 0.9F;
// Longer than the shortest pop-in, so that what comes into view is seen grown.
constexpr double kAppearanceDelay = 1.6;
// Longer than any reminder's pause and clip together.
constexpr double kTimeAway = 20;
// How far above the middle of the last picture the done line stands: the tangent of 20 degrees,
// so that the work below it is in the picture too.
constexpr float kLineAboveMiddle = 0.36F;
// How often to look for a video that has come into view, and how far into it to picture it.
constexpr double kVideoLookout = 0.5;
constexpr double kIntoVideo = 0.4;

// The trainee lets go of every control, but stays where they stand in their room: the scene may
// already have put the user in it for where their head is.
InputFrame AtRest(const InputFrame& input) {
    InputFrame rest{.seconds = ScriptedHeadset::kFrameTime,
                    .head = input.head,
                    .headTracked = input.headTracked};
    for (const Side side : {Side::Left, Side::Right}) {
        const Controller& hand = input.hand(side);
        rest.hand(side) = {.tracked = hand.tracked, .palm = hand.palm, .aim = hand.aim};
    }
    return rest;
}

}  // namespace

ModuleRun::ModuleRun(Stage stage, Simulation simulation, std::optional<unsigned> clumsySeed,
                     bool shots)
    : stage_(stage),
      simulation_(std::move(simulation)),
      shots_(shots),
      body_(stage.headset),
      trainee_(body_, clumsySeed),
      completionsBefore_(stage.recorder.completions()),
      patience_(clumsySeed ? kClumsyPatience : kPatience) {
    stage_.headset.input = AtRest(stage_.headset.input);
    steps_ = Scene::Get().root().GetInChildren<StepManager>();
    StepScriptBase::InternalStepEntered.Add(this, &ModuleRun::OnEntered);
    trainee_.AboutToWork.Add(this, [this] {
        if (!std::exchange(waitShot_, true)) Shoot("waits");
    });
}

void ModuleRun::Frame() {
    body_.Step();
    stage_.simulator.Frame(stage_.headset);
    if (!stage_.recorder.faults().empty())
        Fail("it logged \"" + stage_.recorder.faults().front() + '"');
    if (Now() - lastProgress_ > patience_) Fail(fmt::format("nothing led on for {} s", patience_));
    CheckMenuAtLeft();
}

void ModuleRun::CheckMenuAtLeft() {
    const ExitMenu* exit = Scene::Get().root().FindInChildren<ExitMenu>();
    const TrackedRig* rig = TrackedRig::Local();
    if (!exit || !rig) return;
    const StayNearUser& menu = exit->object().Get<StayNearUser>();
    const float bearing = StayNearUser::Bearing(rig->head->pose(), menu.object().position());
    if (menu.held() || (bearing >= kMenuNearest && bearing <= kMenuFarthest)) {
        menuAwaySince_ = kInfinity;
    } else if (Now() - std::min(menuAwaySince_, Now()) > kMenuFollowTime) {
        Fail(fmt::format("the menu is {:.0f} degrees to the left, where it says it is on the left",
                         bearing));
    } else {
        menuAwaySince_ = std::min(menuAwaySince_, Now());
    }
}

bool ModuleRun::AtEnd() const {
    if (!steps_->restsAtEnd) return stage_.recorder.completions() > completionsBefore_;
    const StepScriptBase* step = steps_->currentStep;
    return step && step->stepindex == steps_->GetStepCount() - 1 && step->InLastInternalStep();
}

void ModuleRun::Finish() {
    while (!AtEnd()) Frame();
    Shoot("ends");
    const double ended = Now();
    while (Now() < std::max(ended, stage_.recorder.soundsUntil()) + kSilence) Frame();
    if (!AtEnd()) Fail("it did not rest there");
    const DoneNotice* notice = Scene::Get().root().FindInChildren<DoneNotice>();
    if (!notice || !notice->line->active()) Fail("the card does not say that the work is done");
    if (!shots_) return;
    const vec3 feet = TrackedRig::Local()->feet();
    const vec3 eye = MoveTowards(feet, kUp * feet.y, 0.1F) + kUp * 2.5F;
    stage_.recorder.Shoot("overview", Pose{eye, LookRotation(kUp * (feet.y - 0.3F) - eye)});
    // As one who reads how to go on. The picture is taken from the eye, aimed just below the line,
    // so that a card above a view that looks down is in it whole, with the work.
    body_.LookAt(notice->line->position());
    for (const double read = Now() + kReadingTime; Now() < read;) Frame();
    const vec3 head = TrackedRig::Local()->head->position();
    const vec3 line = notice->line->position();
    const vec3 below = line - kUp * glm::distance(head, line) * kLineAboveMiddle;
    stage_.recorder.Shoot(current_ + "-done", Pose{head, LookRotation(below - head)});
}

void ModuleRun::PlayInto(size_t internalStep, double seconds) {
    while (entryTimes_.size() <= internalStep || Now() < entryTimes_[internalStep] + seconds)
        Frame();
}

void ModuleRun::PlayUntil(const std::function<bool()>& done) {
    while (!done()) Frame();
}

void ModuleRun::OnEntered(const StepScriptBase& step, int index) {
    if (!entryTimes_.empty()) Shoot("ends");
    entryTimes_.push_back(lastProgress_ = Now());
    current_ = fmt::format("{}-{}", TypeName(typeid(step)), index);
    waitShot_ = false;
    demonstration_.Cancel();
    appearances_.Cancel();
    videos_.Cancel();
    if (!shots_) return;
    demonstration_ = ShootDemonstration();
    appearances_ = ShootAppearances();
    videos_ = ShootVideos();
}

// What is only shown for a moment would otherwise be in no picture.
Task ModuleRun::ShootDemonstration() {
    for (;;) {
        while (!AnythingPulses()) co_await NextFrame();
        co_await Delay(kDemonstrationDelay);
        if (AnythingPulses() && FindJobs().empty()) Shoot("shows");
        while (AnythingPulses()) co_await NextFrame();
    }
}

// Such as a tool that is only shown, or parts that are placed for the trainee, none of which pulse.
Task ModuleRun::ShootAppearances() {
    const auto shown = [] { return MeshRenderer::Running().size(); };
    for (size_t seen = shown();;) {
        co_await NextFrame();
        if (shown() <= seen) {
            seen = shown();
            continue;
        }
        // Whatever comes next to it belongs in the same picture.
        for (double calm = Now() + kAppearanceDelay; Now() < calm;) {
            const size_t before = shown();
            co_await NextFrame();
            if (shown() > before) calm = Now() + kAppearanceDelay;
        }
        seen = shown();
        if (!AnythingPulses() && FindJobs().empty()) Shoot("shows");
    }
}

// A video plays while nothing pulses or appears, so neither of the others would picture it.
Task ModuleRun::ShootVideos() {
    for (std::vector<const VideoPlayer*> seen;;) {
        co_await Delay(kVideoLookout);
        std::vector<Ref<VideoPlayer>> playing;
        for (VideoPlayer* video : Scene::Get().root().FindAll<VideoPlayer>())
            playing.emplace_back(*video);
        for (const Ref<VideoPlayer>& video : playing) {
            if (!video || std::ranges::count(seen, &*video) > 0) continue;
            co_await Delay(kIntoVideo * video->clip->length);
            if (video && video->running()) Shoot("video");
        }
        seen.clear();
        for (const Ref<VideoPlayer>& video : playing) {
            if (video) seen.push_back(&*video);
        }
    }
}

void ModuleRun::Shoot(const char* moment) {
    if (shots_) stage_.recorder.Shoot(current_ + '-' + moment);
}

void ModuleRun::Fail(const std::string& why) {
    Shoot("stuck");
    const vec3 feet = TrackedRig::Local() ? TrackedRig::Local()->feet() : vec3(0);
    throw Error(
        "{} is stuck at {} after {:.0f} s: {}. From ({:.2f}, {:.2f}, {:.2f}) the trainee sees\n{}",
        simulation_.id, current_, Now(), why, feet.x, feet.y, feet.z, DescribeScene());
}

void PlayAndLeave(Stage stage, const Simulation& simulation, std::optional<unsigned> clumsySeed) {
    const auto play = [&](bool shots, const auto& how) {
        stage.simulator.Open(simulation);
        ModuleRun run(stage, simulation, clumsySeed, shots);
        how(run);
        return run.entryTimes();
    };
    const auto finish = [](ModuleRun& run) { run.Finish(); };
    const std::vector<double> times = play(false, finish);
    for (size_t step = 0; step < times.size(); ++step) {
        const double length = step + 1 < times.size() ? times[step + 1] - times[step] : 2;
        play(false, [&](ModuleRun& run) { run.PlayInto(step, 0.7 * length); });
        stage.simulator.LoadScene(simulation.scene);
        const int clips = stage.recorder.clipsStarted();
        for (const double back = Now() + kTimeAway; Now() < back;)
            stage.simulator.Frame(stage.headset);
        const auto sources = Scene::Get().root().FindAll<AudioSource>();
        if (stage.recorder.clipsStarted() != clips ||
            std::ranges::any_of(sources, &AudioSource::playing)) {
            throw Error("{} goes on sounding after it was left in its internal step number {}",
                        simulation.id, step);
        }
    }
    play(true, finish);
}

}  // namespace varnel::walkthrough
