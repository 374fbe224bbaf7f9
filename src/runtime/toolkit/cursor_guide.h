#pragma once

#include "runtime/toolkit/interactable.h"
#include "runtime/xr/surroundings.h"

namespace varnel {

/// Makes a hand out of a mouse cursor: it goes to the part under the cursor, carries that to the
/// ghost or the dirt under the cursor, turns drives, and pushes buttons.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): final, and the base protects it.
class CursorGuide final : public Surroundings {
public:
    Pose origin() const override;
    bool CanStand(vec3 head) const override;
    std::optional<float> TakePitch() override;
    Controller GuideHand(const Pose& head, const Ray& cursor, bool pressed, float seconds) override;

private:
    enum class Use { Point, Grab, Push };

    /// Where the hand's grabbing point should be.
    Pose Approach(const Pose& head, const Ray& cursor, const Interactor& hand, bool pressed);
    Pose Carry(const Ray& cursor, const Interactor& hand) const;

    Use use_ = Use::Point;
    bool wasPressed_ = false;
    /// How much longer the finger goes on pushing a button that was clicked.
    float pushLeft_ = 0;
    float grabDistance_ = 0;
    /// The point under the cursor.
    vec3 target_{0};
    /// The held part's rotation when it was taken.
    quat heldRotation_ = kNoRotation;
    /// The grabbing point in the tracking space, so that it goes along with a teleport.
    std::optional<Pose> shown_;
};

}  // namespace varnel
