#include "runtime/ui/panel_placement.h"

#include "runtime/core/clock.h"
#include "runtime/physics/physics.h"
#include "runtime/toolkit/footing.h"
#include "runtime/toolkit/tracked_rig.h"

namespace varnel {
namespace {

constexpr float kSlack = 0.3F;
constexpr float kStandingStill = 0.2F;
constexpr float kLookingStill = 30;
constexpr float kOutOfMind = 115;
constexpr float kJump = 1;
// So far in one frame is a teleport, which the panel follows however short it is.
constexpr float kHop = 0.1F;
constexpr float kSpeed = 3;
constexpr float kWallGap = 0.2F;

}  // namespace

REGISTER_TYPE(StayNearUser);
REGISTER_TYPE(FaceUser);

vec3 StayNearUser::Place(const Pose& head) const {
    const Ray ray{head.position - kUp * drop,
                  Euler({0, Heading(head.rotation) + bearing, 0}) * kForward};
    const auto wall = Physics::Get().Raycast(ray, distance + kWallGap, IsFixed);
    return ray.At(wall ? std::max(wall->distance - kWallGap, kWallGap) : distance);
}

void StayNearUser::OnLateUpdate() {
    const TrackedRig* rig = TrackedRig::Local();
    if (!rig) return;
    const Pose head = rig->head->pose();
    const float moved = settledFor_ ? glm::distance(*settledFor_, head.position) : kInfinity;
    const vec3 ahead = Euler({0, Heading(head.rotation), 0}) * kForward;
    const float step = glm::distance(std::exchange(lastHead_, head.position), head.position);
    const float turn = AngleBetween(std::exchange(lastAhead_, ahead), ahead);
    const bool still = step <= kStandingStill * FrameTime() && turn <= kLookingStill * FrameTime();
    following_ = moved > kSlack || step > kHop || (following_ && !still);
    if (following_ || AngleBetween(ahead, Flat(goal_ - head.position)) > kOutOfMind) {
        settledFor_ = head.position;
        goal_ = Place(head);
    }
    const vec3 position =
        MoveTowards(object().position(), goal_, moved > kJump ? kInfinity : kSpeed * FrameTime());
    object().SetPose({position, LookRotation(goal_ - *settledFor_)});
}

void FaceUser::OnLateUpdate() {
    if (const TrackedRig* rig = TrackedRig::Local()) {
        object().SetRotation(LookRotation(object().position() - rig->head->position()));
    }
}

}  // namespace varnel
