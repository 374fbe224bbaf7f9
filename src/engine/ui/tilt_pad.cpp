/*
 * Turns two joystick axes into the place of a dot.
 */
#include "engine/ui/tilt_pad.h"

namespace varnel {

REGISTER_TYPE(TiltPad);

void TiltPad::OnValueChanged(float horizontal, float vertical) {
    // With a travel of (50, 50), axes of (0.5, -1) give (25, -50, 0).
    dot->SetLocalPosition(vec3(vec2(horizontal, vertical) * travel, 0));
}

}  // namespace varnel
