#pragma once

#include <string>
#include <vector>

#include "menu/prologue_voice_overs.h"
#include "menu/ui_functions.h"
#include "platform/platform.h"
#include "runtime/multiplayer/messages.h"
#include "runtime/scene/scene_loader.h"
#include "runtime/ui/input_field.h"

namespace varnel {

/// The menu's screens, of which one shows at a time.
enum class e_ScreenNames {
    loginPanel = 0,
    loginDevicePanel = 1,
    otp = 2,
    applicationPIN = 3,
    mainMenu = 4,
    simList = 5,
    joinSession = 6,
    startSession = 7,
    loading = 8,
    profile = 9,
};

/// The main menu: it switches the screens, logs the user in, and starts what they pick. It comes
/// with the menu scene, after `Platform`, and stays for the whole run.
class MainMenuManager : public MenuController {
public:
    static inline Ref<MainMenuManager> Instance;

    FIELD(std::string, MainMenuSceneName);

    e_ScreenNames screen() const { return currentScreen; }
    void OpenScreen(e_ScreenNames name);
    /// After so many milliseconds. A later call does not cancel it, but a logout does.
    void DelayedScreenOpen(e_ScreenNames name, int delayAmount);
    /// Without a reason, the panel keeps the text that the scene gave it.
    void ShowError(const char* reason = nullptr);

    void OnModeSelect(e_ModeNames mode);
    void OnSceneSelected(int index);
    /// Loads a scene in place of the running one, and of any that it was loading.
    void ChangeScene(const std::string& sceneName);
    void BackToMainMenu() override;
    void ExitSim();
    SCENE_ACTION(ExitSim);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    /// An entry of the simulation list.
    struct SimListItem {
        std::string simName;
        std::string sceneName;
        Template simTemplate;
        /// Why it cannot be trained; empty when it can.
        std::string fault;
    };

    Task OpenAfter(e_ScreenNames name, int milliseconds);
    /// Notes a task that a logout is to drop.
    void KeepUntilLogout(Task task);

    // The login, in login_road.cpp.
    void SetupPlatformEvents();
    void OnAuthenticationResponseReceived(bool existing);
    void OnLoginSubmit();
    void OnLoggedIn(const Platform::Answer& userName);
    void OnDeviceValidateComplete(const Platform::Answer& response);
    void OnOtpSubmitted();
    void OnOTPRequestDone(const Platform::Answer& deviceid);
    void OnApplicationPINSubmitted();
    void OnPincodeRequestComplete(const Platform::Answer& token);
    void PlayerInformationReceived() { KeepUntilLogout(FinishLoginActivites()); }
    void OnTokenRefused() { Refuse(e_ScreenNames::applicationPIN); }
    void OnRememberedLoginChecked();
    void OnRememberedLoginRefused();
    void OpenLoginPanel();
    Task FinishLoginActivites();
    void LoginComplete();
    void OnBackPressed();
    void OnLogoutSubmit();
    void LogoutComplete();
    /// Listens for the one answer to a request, in place of whatever it listened for before.
    template <class List, class Handler>
    void Expect(List& list, Handler handler);
    void StopExpecting();
    /// Leads back to where the data were entered, with the error panel.
    void Refuse(e_ScreenNames name);
    void ShowUser();

    // The list and solo training, in solo_road.cpp.
    void BuildSimList();
    void FillSimList();
    Task LoadAsyncScene(std::string sceneName);
    void onSceneLoaded();

    // Sessions, in session_road.cpp.
    void SetupSessionEvents();
    void PrepareSession(int index);
    void OnJoinSessionPressed();
    /// A failure leads back to `screen`.
    void ConnectFrom(e_ScreenNames screen);
    /// Listens for the road's next step, in place of the one before.
    template <class List>
    void AwaitInSession(List& list, void (MainMenuManager::*handler)());
    void OnLobbyJoined();
    void OnStartSessionPressed();
    void OnRoomJoined();
    void AwaitScene();
    void OnSessionSceneLoaded();
    void OnSessionFailed(wire::Failure failure);
    void OnTrainerLeft();
    void ReturnIfStranded(wire::Failure failure);
    void LeaveSession();

    /// All that there is to see of the menu. It shows only in the menu scene.
    FIELD(Ref<Object>, panels);
    FIELD(Ref<Object>, loginPanel);
    FIELD(Ref<Object>, loginDevicePanel);
    FIELD(Ref<Object>, mainMenu);
    FIELD(Ref<Object>, simListPanel);
    FIELD(Ref<Object>, simContent);
    FIELD(Ref<Object>, startSessionPanel);
    FIELD(Ref<Object>, joinSessionPanel);
    FIELD(Ref<Object>, loadingPanel);
    FIELD(Ref<Object>, applicationPINPanel);
    FIELD(Ref<Object>, otpPanel);
    FIELD(Ref<Object>, categoryPanel);
    /// The strip of tabs.
    FIELD(Ref<Object>, bottomPanel);
    FIELD(Ref<Object>, profilePanel);
    FIELD(Ref<Object>, backButton);
    FIELD(Ref<Object>, userInfoPanel);
    FIELD(Ref<Object>, errorPanel);
    FIELD(Template, simEntryTemplate);

    FIELD(std::vector<Ref<Text>>, userNameText);
    FIELD(Ref<Text>, inviteCodeText);
    FIELD(Ref<Text>, trainingNameText);
    FIELD(Ref<Text>, deviceIdText);
    FIELD(Ref<Text>, simListTitle);
    FIELD(Ref<Text>, errorText);
    FIELD(std::string, soloText, "Train on your own");
    FIELD(std::string, multiplayerTrainerText, "Create a session for Trainee");
    FIELD(
        std::string, tokenNotStoredText,
        "This login could not be saved on this computer, so the next start will ask for it again.");
    FIELD(std::string, rememberedLoginRefusedText,
          "The login saved on this computer could not be checked with the training platform. "
          "Please log in again.");
    /// The relay cannot tell a wrong code from a room that its trainer has not opened yet.
    FIELD(std::string, noSessionText,
          "There is no session with this code. Check it with your trainer: it may not be open "
          "yet, and then Join works once they have started it.");
    FIELD(std::string, trainerLeftText,
          "The trainer has left the session before the start. Pick a module to train alone, or "
          "join a new session.");

    FIELD(Ref<InputField>, loginUserNameText);
    FIELD(Ref<InputField>, loginDeviceUserNameText);
    FIELD(Ref<InputField>, loginPasswordText);
    FIELD(Ref<InputField>, joinSessionCodeText);
    FIELD(Ref<InputField>, loginDeviceOTPText);
    FIELD(Ref<InputField>, applicationPINText);

    Ref<MainMenu::UIFunctions> uiFunctions;
    Ref<MainMenu::PrologueVoiceOvers> prologueVO;
    std::vector<SimListItem> simListItems;
    e_ModeNames currentMode = e_ModeNames::None;
    e_ScreenNames currentScreen = e_ScreenNames::loading;
    int selectedSimIndex = -1;
    std::string filledUsername;
    /// Set while the menu scene is being loaded again after a simulation.
    bool justGotBack = false;

    std::vector<Subscription> expected_;
    std::vector<Task> untilLogout_;
    Task loading_;
    std::string generalError_;
    /// Set when the login could not be kept, until the list has told the user so.
    bool tokenNotStored_ = false;
    Subscription sessionAnswer_;
    e_ScreenNames sessionScreen_ = e_ScreenNames::simList;
};

}  // namespace varnel
