#pragma once

#include <optional>

#include "runtime/xr/input.h"

namespace varnel {

/// What a driver without tracking has to know of the scene to stand in for a body. All is in the
/// world.
class Surroundings {
public:
    /// The tracking space's place.
    virtual Pose origin() const = 0;
    /// Whether a user whose head is here has a floor below and room to stand.
    virtual bool CanStand(vec3 head) const = 0;
    /// Once after a teleport: the pitch, in degrees, at which the work is in view.
    virtual std::optional<float> TakePitch() = 0;
    /// The hand that does what a cursor and its button ask for.
    virtual Controller GuideHand(const Pose& head, const Ray& cursor, bool pressed,
                                 float seconds) = 0;

protected:
    ~Surroundings() = default;
};

}  // namespace varnel
