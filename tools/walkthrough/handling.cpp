/*
 * Works through a job by chaining the body's tasks: Do picks the steps, Take gets the part into a
 * hand, and Carry, WorkDrive or Rub moves that hand. The tasks return nothing, so success is read
 * from the scene, above all from which hand holds the part. Points to grip or aim at are worked
 * out from where the chest is at that moment, and so again after a walk where it matters.
 */
#include "walkthrough/handling.h"

#include "runtime/core/clock.h"
#include "runtime/toolkit/footing.h"
#include "runtime/toolkit/straight_pointer.h"
#include "runtime/toolkit/tracked_rig.h"

namespace varnel::walkthrough {
namespace {

constexpr float kDriveStroke = 0.06F;
constexpr float kRubbingTime = 10;
constexpr float kRubbingStroke = 0.14F;

vec3 Chest() {
    return TrackedRig::Local()->head->position() - kUp * 0.4F;
}

const Collider* NearestOf(const std::vector<Collider*>& colliders) {
    const auto distance = [](const Collider* c) {
        // A collider that is off counts as infinitely far, so with none running the first is still
        // returned; null means an empty list.
        return c->running() ? c->DistanceTo(Chest()) : kInfinity;
    };
    const auto nearest = std::ranges::min_element(colliders, {}, distance);
    return nearest == colliders.end() ? nullptr : *nearest;
}

// A little way in from the nearest edge; on a handle, where it has the longest lever.
vec3 GripPoint(const Interactable& part) {
    // The part must have a collider, which Take checks before each call.
    const Collider& collider = *NearestOf(part.colliders());
    const vec3 middle = collider.pose().position;
    const Drive* drive = Drive::WorkedBy(part);
    // Aiming ten times the lever beyond the middle picks the outer end: with the drive at 0 and
    // the middle at 0.3, the point aimed for is 3.3.
    const vec3 toward = drive ? middle + (middle - drive->object().position()) * 10.0F : Chest();
    return MoveTowards(collider.ClosestPoint(toward), middle, 0.04F);
}

// The middles of its colliders, then points near their tops.
std::vector<vec3> Spots(const Object& thing) {
    std::vector<vec3> spots;
    for (const float height : {0.0F, 0.9F}) {
        for (const Collider* collider : thing.FindAll<Collider>())
            spots.push_back(collider->pose() * (kUp * collider->halfSize().y * height));
    }
    return spots;
}

// A spot of the thing that a ray from the chest reaches first, if there is one.
std::optional<vec3> SpotInSight(const Object& thing) {
    const auto inSight = [&](vec3 spot) {
        const auto hit = Physics::Get().Raycast({Chest(), glm::normalize(spot - Chest())},
                                                StraightPointer::kLength, StraightPointer::Hits);
        // A hit on any object with the same tag counts, not just on this one.
        return hit && hit->collider->object().tag() == thing.tag();
    };
    const std::vector<vec3> spots = Spots(thing);
    const auto found = std::ranges::find_if(spots, inSight);
    return found == spots.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::optional<Side> HandHolding(const Interactable* part) {
    for (const Interactor* hand : Interactor::Running()) {
        if (hand->held() && (!part || hand->held() == part)) return hand->side;
    }
    return std::nullopt;
}

Task LetGo(Body& body) {
    for (const Side side : {Side::Left, Side::Right}) {
        co_await body.Grip(side, false);
        body.RestHand(side);
    }
}

Task Take(Body& body, Side side, Ref<Interactable> part) {
    co_await LetGo(body);
    if (part->colliders().empty()) co_return;
    co_await body.Approach(GripPoint(*part));
    // The walk took frames in which the part may have lost its colliders, and the chest has moved,
    // so both are looked at again.
    if (part->colliders().empty()) co_return;
    const vec3 point = GripPoint(*part);
    const quat palmDown =
        LookRotation(Flat(point - Chest())) * Euler({-20, 0, side == Side::Right ? 70 : -70});
    co_await body.MoveHand(side, Pose{point, palmDown});
    co_await body.Grip(side, true);
}

Task Carry(Body& body, Side side, Pose pose) {
    const Interactor& hand = Body::hand(side);
    if (!hand.held()) co_return;
    // Keeps the hand's offset from the part: a hand 0.1 beside it goes to 0.1 beside the pose.
    const Pose goal = pose * hand.held()->object().pose().Inverse() * hand.object().pose();
    // With no goal the arm holds the part before the body during the walk.
    body.RestHand(side);
    co_await body.Approach(goal.position);
    co_await body.MoveHand(side, goal);
}

Task WorkDrive(Body& body, Side side, Ref<Drive> drive, float value) {
    const Interactor& hand = Body::hand(side);
    // Each stroke starts from the value the drive really has, so one that fell short is made up
    // for. From 0 to 1 takes 17 strokes when all arrive; 40 is the limit.
    for (int stroke = 0; stroke < 40 && hand.held() && std::abs(drive->value() - value) > 0.01F;
         ++stroke) {
        const vec3 next = drive->Carry(hand.object().position(),
                                       MoveTowards(drive->value(), value, kDriveStroke));
        co_await body.Approach(next);
        co_await body.MoveHand(side, Pose{next, hand.object().rotation()});
    }
}

Task Rub(Body& body, Side side, Ref<Object> surface) {
    const Ref<const Collider> area = NearestOf(surface->FindAll<Collider>());
    const Ref cloth = Body::hand(side).held();
    if (!cloth) co_return;
    const vec3 spot = MoveTowards(area->ClosestPoint(Chest()), area->pose().position, 0.35F);
    const quat flat = Euler({0, Heading(cloth->object().rotation()), 0});
    const double limit = Now() + kRubbingTime;
    // Steps of 135 degrees reach eight directions before repeating, 0, 135, 270, 45 and so on, and
    // successive ones lie far apart, so the strokes sweep across the spot.
    for (float angle = 0; area->running() && cloth->grabbed() && Now() < limit; angle += 135) {
        const Pose pose{area->ClosestPoint(spot + Euler({0, angle, 0}) * kRight * kRubbingStroke),
                        flat};
        const Pose goal =
            pose * cloth->object().pose().Inverse() * Body::hand(side).object().pose();
        co_await body.Approach(goal.position);
        co_await body.MoveHand(side, goal);
    }
}

// From inside a part, or from behind one, the ray cannot reach the thing. They go back to where
// they were put, which looks onto the work.
Task PointAt(Body& body, Ref<Object> thing) {
    std::optional<vec3> spot = SpotInSight(*thing);
    if (!spot || !CanStandAt(TrackedRig::Local()->feet())) {
        body.StepBack();
        while (body.walking()) co_await NextFrame();
        spot = SpotInSight(*thing);
    }
    // If nothing is in sight even now, the middle of the first collider has to do; with no
    // selecting hand nothing happens.
    if (const std::optional<Side> side = SelectingHand())
        co_await body.Click(*side, spot.value_or(Spots(*thing).front()));
}

Task Do(Body& body, Side side, Job job) {
    if (!job.part) co_await LetGo(body);
    if (job.kind == Job::Click) co_return co_await body.Click(side, job.target->position());
    if (job.kind == Job::Point) co_return co_await PointAt(body, job.target);
    if (job.kind == Job::Poke) co_return co_await body.Poke(side, job.target);

    // Only a Take job grips afresh a part that is already held.
    if (job.kind == Job::Take || !job.part->grabbed()) co_await Take(body, side, job.part);
    // The part may be in the other hand than `side`, so the rest goes by the one that holds it.
    const std::optional<Side> holding = HandHolding(job.part.get());
    if (!holding) co_return co_await LetGo(body);

    if (job.kind == Job::Place) {
        co_await Carry(body, *holding,
                       Pose{job.target->position() + kUp * 0.02F, job.target->rotation()});
        co_await LetGo(body);
    } else if (job.kind == Job::Turn) {
        const Ref drive = Drive::WorkedBy(*job.part);
        // One that was turned home too early has to leave its last step to report it again.
        if (drive->value() > 0.7F) co_await WorkDrive(body, *holding, drive, 0.5F);
        co_await WorkDrive(body, *holding, drive, 1);
        co_await LetGo(body);
    } else if (job.kind == Job::Wipe) {
        co_await Rub(body, *holding, job.target);
        // When rubbing has not been enough, the next try takes the cloth afresh.
        if (job.target->active() && job.part->grabbed()) co_await LetGo(body);
    }
}

}  // namespace varnel::walkthrough
