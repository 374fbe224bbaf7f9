#include "runtime/ui/panel_placement.h"

#include <cmath>

#include "runtime/core/clock.h"
#include "runtime/physics/physics.h"
#include "runtime/toolkit/footing.h"
#include "runtime/toolkit/tracked_rig.h"
#include "runtime/xr/input.h"

namespace varnel {
namespace {

constexpr float kSlack = 0.3F;
constexpr float kStandingStill = 0.2F;
// The bearings between which it stays where it is while the user turns: from just past straight
// ahead, where they have turned to read it, to well out at their side.
constexpr float kNearestBearing = -5;
constexpr float kFarthestBearing = 70;
constexpr float kJump = 1;
// So far in one frame is a teleport, which the panel follows however short it is.
constexpr float kHop = 0.1F;
constexpr float kSpeed = 3;
// Per second, the share of the way to its place that it goes.
constexpr float kCatchUp = 12;
constexpr float kWallGap = 0.2F;
// A hand this near to its middle, or a ray that passes this near, is at work on it.
constexpr float kHoldingReach = 0.3F;
// Eyes whose line passes this near to its middle read it.
constexpr float kReadingReach = 0.15F;

}  // namespace

REGISTER_TYPE(StayNearUser);
REGISTER_TYPE(FaceUser);

vec3 StayNearUser::Place(const Pose& head) const {
    const Ray ray{head.position - kUp * drop,
                  Euler({0, Heading(head.rotation) + bearing, 0}) * kForward};
    const auto wall = Physics::Get().Raycast(ray, distance + kWallGap, IsFixed);
    return ray.At(wall ? std::max(wall->distance - kWallGap, kWallGap) : distance);
}

float StayNearUser::Bearing(const Pose& head, vec3 point) {
    const float turn = Heading(LookRotation(Flat(point - head.position))) - Heading(head.rotation);
    return std::remainder(turn, 360.0F);
}

bool StayNearUser::HandAtWork(const Pose& origin) const {
    const vec3 middle = object().position();
    const vec3 facing = object().forward();
    for (const Side side : {Side::Left, Side::Right}) {
        const Controller& hand = Input::Get().frame().hand(side);
        if (!hand.tracked) continue;
        if (glm::distance(origin * hand.palm.position, middle) < kHoldingReach) return true;
        const Pose aim = origin * hand.aim;
        const float across = glm::dot(aim.forward(), facing);
        if (std::abs(across) < 1e-4F) continue;
        const float along = glm::dot(middle - aim.position, facing) / across;
        if (along > 0 &&
            glm::distance(aim.position + aim.forward() * along, middle) < kHoldingReach)
            return true;
    }
    return false;
}

bool StayNearUser::LookedAt(const Pose& head) const {
    const vec3 middle = object().position();
    const float along = glm::dot(middle - head.position, head.forward());
    return along > 0 &&
           glm::distance(head.position + head.forward() * along, middle) < kReadingReach;
}

void StayNearUser::OnLateUpdate() {
    const TrackedRig* rig = TrackedRig::Local();
    if (!rig) return;
    const Pose head = rig->head->pose();
    const float moved = settledFor_ ? glm::distance(*settledFor_, head.position) : kInfinity;
    const float step = glm::distance(std::exchange(lastHead_, head.position), head.position);
    const bool hopped = step > kHop;
    const bool still = step <= kStandingStill * FrameTime();
    following_ = moved > kSlack || hopped || (following_ && !still);
    const float side = Bearing(head, goal_);
    const bool astray = side < kNearestBearing || side > kFarthestBearing;
    const bool handAtWork = !hopped && HandAtWork(rig->origin->pose());
    // Eyes that turn to a button well off its middle would otherwise put it astray, and chase it.
    held_ = handAtWork || (!hopped && !following_ && LookedAt(head));
    if (hopped || (following_ && !handAtWork) || (astray && !held_)) {
        settledFor_ = head.position;
        goal_ = Place(head);
    }
    // However fast the user turns or is carried, it keeps up.
    const float gap = glm::distance(object().position(), goal_);
    const float pace = std::max(kSpeed, kCatchUp * gap) * FrameTime();
    const vec3 position = MoveTowards(object().position(), goal_, moved > kJump ? kInfinity : pace);
    object().SetPose({position, LookRotation(goal_ - *settledFor_)});
}

void FaceUser::OnLateUpdate() {
    if (const TrackedRig* rig = TrackedRig::Local()) {
        object().SetRotation(LookRotation(object().position() - rig->head->position()));
    }
}

}  // namespace varnel
