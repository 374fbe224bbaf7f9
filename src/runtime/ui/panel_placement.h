#pragma once

#include "runtime/scene/component.h"

namespace varnel {

/// Keeps a panel at the local user's left and facing them, so that words that say it is on their
/// left stay true. It comes after them when they walk or are taken elsewhere, and when they turn
/// so far that it would be ahead or behind them; it holds still while a hand reaches for it or
/// points at it.
class StayNearUser : public Component {
public:
    /// In degrees to the left of where the user faces.
    FIELD(float, bearing, 30.0F);
    FIELD(float, distance, 0.6F);
    /// Below the eyes.
    FIELD(float, drop, 0.3F);

    /// How many degrees to the left of where the head faces a point is, from -180 to 180.
    static float Bearing(const Pose& head, vec3 point);
    /// Whether a hand was at it or pointed at it in this frame, or the user stood and looked at
    /// it, so that it held still.
    bool held() const { return held_; }

protected:
    void OnLateUpdate() override;

private:
    vec3 Place(const Pose& head) const;
    /// Whether a hand is at it or points at it.
    bool HandAtWork(const Pose& origin) const;
    /// Whether the eyes look at it.
    bool LookedAt(const Pose& head) const;

    std::optional<vec3> settledFor_;
    vec3 goal_{0};
    vec3 lastHead_{0};
    /// Set from when the user sets off until they stand still again.
    bool following_ = false;
    bool held_ = false;
};

/// Turns a panel toward the local user's eyes.
class FaceUser : public Component {
protected:
    void OnLateUpdate() override;
};

}  // namespace varnel
