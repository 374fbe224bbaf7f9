/*
 * Passes clicks in the menu on to whoever listens. A button's action calls a method here, the
 * method raises its list, and the listeners do the work, so the buttons need no knowledge of the
 * menu manager. Nothing is remembered between clicks.
 */
#pragma once

#include "runtime/scene/component.h"

namespace varnel {

/// The tab that the user has chosen.
enum class e_ModeNames { None = 0, Solo = 1, Multiplayer = 2, Profile = 3 };

namespace MainMenu {

/// What the menu's buttons are bound to. Each action raises one list.
class UIFunctions : public Component {
public:
    // The one list with a value. The three tab methods raise it with their own mode, and none of
    // them sends `None`.
    ListenerList<e_ModeNames> OnModeSelect;
    ListenerList<> OnStartMultiplayerSessionPressed;
    ListenerList<> OnJoinMultiplayerSessionPressed;
    ListenerList<> OnLoginButtonPressed;
    ListenerList<> OnLogoutButtonPressed;
    ListenerList<> OnBackButtonPressed;
    // Carries no value, like the list below, so a listener has to fetch what was entered by
    // itself.
    ListenerList<> OnOtpSubmitted;
    ListenerList<> OnApplicationPINSubmit;

    void SoloButtonClicked() { OnModeSelect(e_ModeNames::Solo); }
    void MultiplayerButtonClicked() { OnModeSelect(e_ModeNames::Multiplayer); }
    void ProfileButtonClicked() { OnModeSelect(e_ModeNames::Profile); }
    void StartMultiplayerSessionClicked() { OnStartMultiplayerSessionPressed(); }
    void JoinMultiplayerSessionClicked() { OnJoinMultiplayerSessionPressed(); }
    void LoginButtonClicked() { OnLoginButtonPressed(); }
    void LogoutButtonClicked() { OnLogoutButtonPressed(); }
    void BackButtonClicked() { OnBackButtonPressed(); }
    void OnOtpNextClicked() { OnOtpSubmitted(); }
    void OnApplicationPINSubmitClicked() { OnApplicationPINSubmit(); }
    SCENE_ACTION(SoloButtonClicked);
    SCENE_ACTION(MultiplayerButtonClicked);
    SCENE_ACTION(ProfileButtonClicked);
    SCENE_ACTION(StartMultiplayerSessionClicked);
    SCENE_ACTION(JoinMultiplayerSessionClicked);
    SCENE_ACTION(LoginButtonClicked);
    SCENE_ACTION(LogoutButtonClicked);
    SCENE_ACTION(BackButtonClicked);
    SCENE_ACTION(OnOtpNextClicked);
    SCENE_ACTION(OnApplicationPINSubmitClicked);
};

}  // namespace MainMenu
}  // namespace varnel
