/*
 * Turns the stick each frame toward the hand that holds its handle, clamped to the limits, or back
 * toward zero angles at a fixed rate when no hand does.
 */
#include "runtime/toolkit/stick_joint.h"

#include "runtime/core/clock.h"

namespace varnel {
namespace {

constexpr float kSpringDegreesPerSecond = 180;

}  // namespace

REGISTER_TYPE(StickJoint);

void StickJoint::OnUpdate() {
    vec3 angles = EulerAngles(object().localRotation());
    if (const Interactor* hand = handle->holder()) {
        // The inverse pose gives the hand in the stick's own tilted frame; the local rotation
        // below then brings it into the parent's, where the limits are measured.
        const vec3 toHand = object().pose().Inverse() * hand->object().position();
        angles = glm::clamp(EulerAngles(LookRotation(object().localRotation() * toHand)),
                            vec3(lowAngularXLimit, -angularYLimit, -angularZLimit),
                            vec3(highAngularXLimit, angularYLimit, angularZLimit));
    } else {
        angles = MoveTowards(angles, vec3(0), kSpringDegreesPerSecond * FrameTime());
    }
    object().SetLocalRotation(Euler(angles));
}

}  // namespace varnel
