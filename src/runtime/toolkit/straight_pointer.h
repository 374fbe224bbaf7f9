#pragma once

#include "runtime/toolkit/pointer.h"
#include "runtime/toolkit/pointer_target.h"

namespace varnel {

/// A straight ray that selects with the trigger. Switched off, it still works the panels that it is
/// aimed at, so that a button such as the exit can always be pressed.
class StraightPointer : public Pointer {
public:
    static constexpr float kLength = 10;

    /// Whether such a ray stops at a collider.
    static bool Hits(const Collider& collider);

    /// Whether it is switched on from the start.
    FIELD(bool, startsOn, false);

protected:
    void OnCreate() override { Activate(startsOn || activated()); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    void SetTarget(PointerTarget* target);
    void Release();

    AnalogSwitch trigger_;
    bool wasHolding_ = false;
    Ref<PointerTarget> target_;
    Ref<PointerTarget> pressed_;
};

}  // namespace varnel
