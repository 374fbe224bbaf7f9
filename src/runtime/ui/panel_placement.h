#pragma once

#include "runtime/scene/component.h"

namespace varnel {

/// Keeps a panel beside the local user and facing them. It holds still while they work or turn to
/// it, and comes after them when they walk off or turn their back on it.
class StayNearUser : public Component {
public:
    /// In degrees to the left of where the user faces.
    FIELD(float, bearing, 60.0F);
    FIELD(float, distance, 0.6F);
    /// Below the eyes.
    FIELD(float, drop, 0.3F);

protected:
    void OnLateUpdate() override;

private:
    vec3 Place(const Pose& head) const;

    std::optional<vec3> settledFor_;
    vec3 goal_{0};
    vec3 lastHead_{0};
    vec3 lastAhead_ = kForward;
    /// Set from when the user sets off until they stand still again.
    bool following_ = false;
};

/// Turns a panel toward the local user's eyes.
class FaceUser : public Component {
protected:
    void OnLateUpdate() override;
};

}  // namespace varnel
