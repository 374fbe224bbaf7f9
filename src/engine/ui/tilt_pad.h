#pragma once

#include "runtime/scene/component.h"

namespace varnel {

/// Shows the tilt of a joystick as a dot on a small pad, which leans as the stick does: so its two
/// axes are seen as a place rather than as figures.
class TiltPad : public Component {
public:
    FIELD(Ref<Object>, dot);
    /// How far the dot goes from the middle at full tilt along each axis, in the pad's units. A
    /// negative length turns that axis round, for a pad that sees the stick from the other side.
    FIELD(vec2, travel, 50.0F);

    /// Takes the axes as the joystick gives them, each from -1 to 1.
    void OnValueChanged(float horizontal, float vertical);
    SCENE_ACTION(OnValueChanged);
};

}  // namespace varnel
