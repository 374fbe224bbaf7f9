#pragma once

#include "runtime/toolkit/interactable.h"

namespace varnel {

/// Lets a handle move its object along one path only, between two limits. Let go, it settles on the
/// nearest step.
class Drive : public Listed<Drive> {
public:
    /// The drive that a part is the handle of, or null.
    static Drive* WorkedBy(const Interactable& part);

    /// Without one, the first on or below its object.
    FIELD(Ref<Interactable>, handle);
    /// Its object's own axis.
    FIELD(Axis, axis, Y);
    /// The travel at the first and at the last step, from the pose that the scene gives the object:
    /// degrees for an angular drive, metres for a linear one. Either may be the larger.
    FIELD(float, from, 0.0F);
    FIELD(float, to, 1.0F);
    /// The last step's number; the first is 0. With none, it stays wherever it is let go.
    FIELD(int, steps, 0);
    /// Once on its last step, it goes home and no hand brings it back.
    FIELD(bool, latches, false);

    /// With the position from 0 to 1.
    FIELD(Event<float>, ValueChanged);
    FIELD(Event<float>, StepValueChanged);
    FIELD(Event<>, MinimumReached);
    FIELD(Event<>, MaximumReached);

    float value() const { return value_; }
    /// Where a point of the world that moves with the handle would be at another value.
    vec3 Carry(vec3 point, float value) const;

    void Validate() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    /// The object's pose after this much travel, relative to where it rests.
    virtual Pose Travelled(float amount) const = 0;
    /// The travel by which a point, relative to the resting pose, gets from one place to another.
    virtual float TravelBetween(vec3 a, vec3 b) const = 0;

private:
    Pose RestInWorld() const;
    void SetValue(float value);

    Pose rest_;
    float value_ = 0;
    /// Where the hand would have the value if there were no limits.
    float pulled_ = 0;
    std::optional<vec3> lastHand_;
};

/// A drive that turns about its axis: a locking bar, a crank.
class AngularDrive : public Drive {
protected:
    Pose Travelled(float amount) const override;
    float TravelBetween(vec3 a, vec3 b) const override;
};

/// A drive that slides along its axis: a lever, a plunger.
class LinearDrive : public Drive {
protected:
    Pose Travelled(float amount) const override;
    float TravelBetween(vec3 a, vec3 b) const override { return b[axis] - a[axis]; }
};

}  // namespace varnel
