#pragma once

#include <vector>

#include "runtime/physics/collider.h"
#include "runtime/xr/input.h"

namespace varnel {

class Interactable;

/// A hand that touches and grabs what is near its object.
class Interactor : public Listed<Interactor> {
public:
    /// How near a part must be to be touched or taken, in metres.
    static constexpr float kReach = 0.1F;

    /// The local user's running hand on that side, or null.
    static Interactor* OnSide(Side side);
    /// The hand that this collider belongs to, its fingertip or a finger of its model, or null.
    static const Interactor* Owning(const Collider& collider);

    FIELD(Side, side, Side::Right);
    /// The trigger that presses buttons.
    FIELD(Ref<Collider>, fingertip);

    /// Whether what it touches is pressed. A hand that a mouse leads presses only what a click
    /// pushes, and not what it brushes against as the user walks.
    bool presses = true;

    Event<Interactable&> Grabbed;
    Event<Interactable&> Ungrabbed;

    /// What it holds, or null.
    Interactable* held() const { return held_.get(); }
    /// Lets go of what it holds.
    void Ungrab();

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    friend class Interactable;

    /// What is within reach, nearest first.
    std::vector<Ref<Interactable>> WithinReach() const;
    void Touch(std::vector<Ref<Interactable>> parts);

    AnalogSwitch grip_;
    Ref<Interactable> held_;
    std::vector<Ref<Interactable>> touched_;
};

}  // namespace varnel
