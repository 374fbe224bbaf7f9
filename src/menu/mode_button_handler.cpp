/*
 * Turns a click on a tab into a menu mode: the index first recolours the three images, then picks
 * the call on `uiFunctions`. Both need what `OnCreate` stored.
 */
#include "menu/mode_button_handler.h"

#include "menu/main_menu_manager.h"

namespace varnel {

REGISTER_TYPE(MainMenuModeButtonHandler);

void MainMenuModeButtonHandler::OnCreate() {
    // Has to be read before the first highlight, or an active colour would be kept as the passive
    // one.
    passiveSolo = Solo->color;
    passiveMulti = Multi->color;
    passiveProfile = Profile->color;
    uiFunctions = MainMenuManager::Instance->object().Get<MainMenu::UIFunctions>();
}

void MainMenuModeButtonHandler::Highlight(int index) {
    // An index such as 3 leaves all three passive.
    Solo->color = index == 0 ? activeSolo : passiveSolo;
    Multi->color = index == 1 ? activeMulti : passiveMulti;
    Profile->color = index == 2 ? activeProfile : passiveProfile;
}

void MainMenuModeButtonHandler::OnUIButtonClicked(int index) {
    Highlight(index);
    switch (index) {
        case 0:
            return uiFunctions->SoloButtonClicked();
        case 1:
            return uiFunctions->MultiplayerButtonClicked();
        case 2:
            return uiFunctions->ProfileButtonClicked();
        default:
            log::Error("Invalid Mode Requested: {}", index);
    }
}

}  // namespace varnel
