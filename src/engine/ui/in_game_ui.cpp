/*
 * Forwards button releases as indices into the list found at creation.
 */
#include "engine/ui/in_game_ui.h"

#include "runtime/core/clock.h"

namespace varnel {

REGISTER_TYPE(InGameUI);

void InGameUI::OnCreate() {
    const std::vector<MyVRButton*> buttons = object().FindAll<MyVRButton>();
    log::Info("Buttons Found: {}", buttons.size());
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i]->ButtonReleased.Add(this, [this, i] { Click(i); });
    }
}

Task InGameUI::Click(int position) {
    // Tests and takes the lock together. With the default delay, a release half a second after an
    // accepted one is dropped, not queued.
    if (std::exchange(buttonLock, true)) co_return;
    OnButtonClick(position);
    co_await Delay(multiSelectDisallowTimer);
    buttonLock = false;
}

}  // namespace varnel
