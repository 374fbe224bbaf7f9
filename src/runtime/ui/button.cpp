/*
 * Swaps the image's colour for `pressedColor` during a press, and keeps the old one to put back.
 */
#include "runtime/ui/button.h"

namespace varnel {

REGISTER_TYPE(Button);

void Button::ShowState() {
    Selectable::ShowState();
    // The saved colour goes back first, so a second call during one press does not save
    // `pressedColor` as the normal one.
    if (normalColor_) image().color = *std::exchange(normalColor_, std::nullopt);
    if (!pressed() || !pressedColor) return;
    normalColor_ = std::exchange(image().color, *pressedColor);
    image().brightness = 1;
}

}  // namespace varnel
