#pragma once

#include "runtime/scene/component.h"

namespace varnel {

/// Makes the colliders of its object, and those below, one thing that moves. Triggers notice only
/// what has a body, unless they have one themselves.
class RigidBody : public Listed<RigidBody> {
public:
    /// A kinematic body goes where it is put; any other falls and collides.
    FIELD(bool, kinematic, true);
    FIELD(float, mass, 1.0F);

    /// In metres and radians a second. Of a kinematic body, they tell how it was moved during the
    /// last physics step.
    vec3 velocity{0};
    vec3 angularVelocity{0};

    /// Whether neither speed is above this. One that has just been dropped is about to move.
    bool Resting(float speed) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Dynamics;

    Pose lastPose_;
    double lastTime_ = 0;
    bool simulated_ = false;
};

}  // namespace varnel
