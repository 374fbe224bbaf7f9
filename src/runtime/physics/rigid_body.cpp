#include "runtime/physics/rigid_body.h"

namespace varnel {

REGISTER_TYPE(RigidBody);

void RigidBody::OnEnable() {
    Listed::OnEnable();
    lastPose_ = object().pose();
}

void RigidBody::OnDisable() {
    Listed::OnDisable();
    velocity = angularVelocity = vec3(0);
}

}  // namespace varnel
