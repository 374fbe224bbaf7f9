#pragma once

#include <optional>

#include "runtime/physics/physics.h"
#include "runtime/toolkit/beam.h"
#include "runtime/xr/input.h"

namespace varnel {

/// What a pointer points at.
struct PointerEventData {
    /// The object of the collider that the ray hit; empty when it hit nothing.
    Ref<Object> target;
    vec3 point{0};
};

/// A line from a hand by which the user picks things out of reach. It starts at its own object.
class Pointer : public Component {
public:
    FIELD(Side, side, Side::Right);
    FIELD(Ref<Beam>, beam);

    FIELD(Event<const PointerEventData&>, Activated);
    FIELD(Event<const PointerEventData&>, Deactivated);
    FIELD(Event<const PointerEventData&>, Entered);
    FIELD(Event<const PointerEventData&>, Exited);
    FIELD(Event<const PointerEventData&>, HoverChanged);
    FIELD(Event<const PointerEventData&>, Selected);

    /// Switches it on or off. Only while it is on does it report what it points at.
    void Activate(bool on);
    /// Reports a selection of `target` while it is on, as though its line were on it: a finger has
    /// pressed what the line selects.
    void SelectDirectly(Ref<Object> target, vec3 point);
    bool activated() const { return activated_; }
    SCENE_ACTION(Activate);

protected:
    void OnDisable() override;

    /// Takes note of what it now points at.
    void Hover(const std::optional<RayHit>& hit);
    void Select();
    const Controller& controller() const { return Input::Get().frame().hand(side); }

private:
    PointerEventData hovered_;
    bool activated_ = false;
};

}  // namespace varnel
