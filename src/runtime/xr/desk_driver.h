#pragma once

#include "runtime/render/view.h"
#include "runtime/xr/surroundings.h"
#include "runtime/xr/window.h"

namespace varnel {

/// Makes of what the mouse and the keyboard of a desk do what a headset would report: WASD walks
/// the head, C crouches it, the right button turns it, and the right hand goes where the cursor
/// and the left button ask.
class DeskDriver {
public:
    explicit DeskDriver(Surroundings& surroundings) : surroundings_(surroundings) {}

    /// One frame of so many seconds, in a window of this size in pixels.
    InputFrame Drive(const Desk& desk, float seconds, glm::ivec2 window);
    /// In the tracking space.
    Pose head() const { return {position_, Euler({pitch_, heading_, 0})}; }
    static FieldOfView Field(glm::ivec2 window) {
        return FieldOfView::OfScreen(window.x, window.y);
    }

private:
    void Move(const Desk& desk, float seconds);

    Surroundings& surroundings_;
    vec3 position_ = InputFrame().head.position;
    float heading_ = 0;
    float pitch_ = 0;
};

}  // namespace varnel
