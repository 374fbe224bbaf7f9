#pragma once

#include "runtime/physics/collider.h"

namespace varnel {

/// Something that a straight pointer works directly, such as a button of a panel. The pointer's ray
/// hits the triggers of its object.
class PointerTarget : public Component {
public:
    /// The running target that a collider belongs to, or null.
    static PointerTarget* Of(const Collider& collider) {
        auto* target = collider.object().Find<PointerTarget>();
        return target && target->running() && target->Exposed() ? target : nullptr;
    }

    /// False while something, such as the edge of a list, hides it.
    virtual bool Exposed() const { return true; }
    /// One more, or one fewer, pointer is on it.
    virtual void OnHover(bool /*entered*/) {}
    virtual void OnPress(const Ray& /*ray*/) {}
    /// Every frame between the press and the release.
    virtual void OnDrag(const Ray& /*ray*/) {}
    /// `clicked` is whether the pointer is still on it.
    virtual void OnRelease(bool /*clicked*/) {}
    /// The stick or the mouse wheel asks to move up by this many rows.
    virtual void OnScroll(float /*rows*/) {}
};

}  // namespace varnel
