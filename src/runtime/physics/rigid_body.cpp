/*
 * Decides whether a body is at rest, and resets its motion record when it is enabled or disabled.
 */
#include "runtime/physics/rigid_body.h"

#include "runtime/core/clock.h"

namespace varnel {

REGISTER_TYPE(RigidBody);

bool RigidBody::Resting(float speed) const {
    return (kinematic || simulated_) && !(glm::length(velocity) > speed) &&
           !(glm::length(angularVelocity) > speed);
}

void RigidBody::OnEnable() {
    Listed::OnEnable();
    // Otherwise the first speed measured would include moves made while it was disabled.
    lastPose_ = object().pose();
    lastTime_ = Now();
}

void RigidBody::OnDisable() {
    Listed::OnDisable();
    velocity = angularVelocity = vec3(0);
}

}  // namespace varnel
