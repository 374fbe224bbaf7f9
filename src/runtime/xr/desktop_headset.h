#pragma once

#include <chrono>
#include <optional>

#include "runtime/render/renderer.h"
#include "runtime/xr/desk_driver.h"
#include "runtime/xr/headset.h"

namespace varnel {

/// What the line along the foot of the window says: the controls, those for typing and what Enter
/// does there while a field has the keys, and that the narration is not heard when there is no
/// sound to play it on, so that its words are shown.
std::string ControlsText(const Input& input, bool silent);
/// That line, painted for a window of this size in pixels, and above it the words of the
/// narration that is `spoken` now, which a window without sound shows. Words of a narration that
/// has `ended` are written fainter, so that they read as said before.
QuadList ControlsLine(vec2 window, const Input& input, bool silent, std::string_view spoken,
                      bool ended = false);

/// Stands in for a headset with a window, a mouse and a keyboard.
class DesktopHeadset final : public Headset {
public:
    /// `silent` when there is no sound device.
    DesktopHeadset(Window& window, Surroundings& surroundings, bool silent)
        : window_(window), driver_(surroundings), silent_(silent) {}

    InputFrame Poll() override;
    void Present(const Pose& origin) override;

private:
    float WaitForFrame();

    Window& window_;
    DeskDriver driver_;
    bool silent_;
    Renderer renderer_;
    std::optional<RenderTarget> target_;
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};

}  // namespace varnel
