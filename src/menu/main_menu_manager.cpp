/*
 * Sets up the menu, shows one screen at a time and answers the tabs. OnCreate prepares the panels
 * and starts the login; OnStart connects the buttons to their handlers. Screen changes go through
 * OpenScreen, either at once or by a delayed task that a logout cancels. The panels are hidden
 * while another scene runs, though the menu itself lives on.
 */
#include "menu/main_menu_manager.h"

#include "runtime/io/device_identifier.h"
#include "runtime/runtime.h"
#include "runtime/scene/singleton.h"

namespace varnel {
namespace {

constexpr int kTabDelay = 300;

}  // namespace

REGISTER_TYPE(MainMenuManager);

void MainMenuManager::OnCreate() {
    // A second instance stops here, before it touches the panels or starts another login.
    if (!BecomeSingleton(*this, Instance)) return;
    uiFunctions = object().Get<MainMenu::UIFunctions>();
    prologueVO = object().Get<MainMenu::PrologueVoiceOvers>();
    for (const Ref<Object>& panel :
         {loginPanel, mainMenu, simListPanel, simContent, startSessionPanel, joinSessionPanel,
          loadingPanel, loginDevicePanel, applicationPINPanel, otpPanel, profilePanel}) {
        panel->SetLocalPosition(vec3(0));
    }
    // Kept before ShowError can overwrite it, as the text for errors without a reason.
    generalError_ = errorText->text;
    errorPanel->SetActive(false);
    bottomPanel->SetActive(false);
    deviceIdText->text = DeviceIdentifier();
    OpenScreen(e_ScreenNames::loading);
    // Built before the login starts, because a user name that is already filled opens the list
    // within SetupPlatformEvents.
    BuildSimList();
    // Subscribed ahead of the login, so that a notice raised early in it is not missed.
    Platform::Instance->OnTokenNotStored.Add(this, [this] { tokenNotStored_ = true; });
    SetupPlatformEvents();
}

void MainMenuManager::OnStart() {
    uiFunctions->OnModeSelect.Add(this, &MainMenuManager::OnModeSelect);
    uiFunctions->OnBackButtonPressed.Add(this, &MainMenuManager::OnBackPressed);
    uiFunctions->OnLoginButtonPressed.Add(this, &MainMenuManager::OnLoginSubmit);
    uiFunctions->OnLogoutButtonPressed.Add(this, &MainMenuManager::OnLogoutSubmit);
    uiFunctions->OnApplicationPINSubmit.Add(this, &MainMenuManager::OnApplicationPINSubmitted);
    uiFunctions->OnOtpSubmitted.Add(this, &MainMenuManager::OnOtpSubmitted);
    SetupSessionEvents();
}

// The menu is not told of every load: in a session, the trainer changes the scene for everybody.
void MainMenuManager::OnUpdate() {
    // Checked each frame, which covers scene changes from any source.
    panels->SetActive(SceneLoader::Get().sceneName() == MainMenuSceneName);
}

void MainMenuManager::OpenScreen(e_ScreenNames name) {
    using enum e_ScreenNames;
    currentScreen = name;
    // The enumerators brought in above share names with some panel fields, so a plain loginPanel
    // is the screen and this->loginPanel is the object. The same holds for loginDevicePanel and
    // mainMenu.
    this->loginPanel->SetActive(name == loginPanel);
    this->loginDevicePanel->SetActive(name == loginDevicePanel);
    this->mainMenu->SetActive(name == mainMenu);
    otpPanel->SetActive(name == otp);
    applicationPINPanel->SetActive(name == applicationPIN);
    simListPanel->SetActive(name == simList);
    joinSessionPanel->SetActive(name == joinSession);
    startSessionPanel->SetActive(name == startSession);
    loadingPanel->SetActive(name == loading);
    profilePanel->SetActive(name == profile);
    // This panel is optional, and belongs to no screen.
    if (categoryPanel) categoryPanel->SetActive(false);
    backButton->SetActive(name == otp || name == applicationPIN || name == startSession);
    userInfoPanel->SetActive(name == mainMenu || name == joinSession || name == startSession);
    if (name == simList) FillSimList();
    // The login goes on to the list, and the user learns there why the next start asks again.
    if (name == simList && std::exchange(tokenNotStored_, false)) {
        // The flag is cleared only when the list opens, since the exchange is skipped for other
        // screens. The notice therefore shows once.
        ShowError(tokenNotStoredText.c_str());
    }
}

void MainMenuManager::ShowError(const char* reason) {
    errorText->text = reason ? reason : generalError_;
    errorPanel->SetActive(true);
}

void MainMenuManager::DelayedScreenOpen(e_ScreenNames name, int delayAmount) {
    KeepUntilLogout(OpenAfter(name, delayAmount));
}

Task MainMenuManager::OpenAfter(e_ScreenNames name, int milliseconds) {
    // The divisor is a double: 300 gives 0.3 seconds, where whole numbers would give 0.
    co_await Delay(milliseconds / 1000.0);
    OpenScreen(name);
}

void MainMenuManager::KeepUntilLogout(Task task) {
    // Finished tasks are dropped on each addition, so the list does not grow with every tab
    // change.
    std::erase_if(untilLogout_, [](const Task& kept) { return !kept.running(); });
    untilLogout_.push_back(std::move(task));
}

void MainMenuManager::OnModeSelect(e_ModeNames mode) {
    // Any tab ends a running session first, before the new mode is noted.
    LeaveSession();
    currentMode = mode;
    OpenScreen(e_ScreenNames::loading);
    if (mode == e_ModeNames::Solo) {
        simListTitle->text = soloText;
        DelayedScreenOpen(e_ScreenNames::simList, kTabDelay);
    } else if (mode == e_ModeNames::Multiplayer) {
        const bool trainer = Platform::Instance->userRole.Get() == e_UserRole::trainer;
        // A code is asked for afresh: one left from the last session is no use. After a refusal
        // the screen shows again with the code as it was, to be mended.
        joinSessionCodeText->SetText("");
        simListTitle->text = multiplayerTrainerText;
        // A trainer picks a module for the session, while anyone else enters a code to join one.
        DelayedScreenOpen(trainer ? e_ScreenNames::simList : e_ScreenNames::joinSession, kTabDelay);
    } else if (mode == e_ModeNames::Profile) {
        DelayedScreenOpen(e_ScreenNames::profile, kTabDelay);
    } else {
        log::Warning("Mode Type not valid");
    }
}

void MainMenuManager::ExitSim() {
    Runtime::Get().Quit();
}

}  // namespace varnel
