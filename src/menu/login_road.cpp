/*
 * Leads the user from a stored login, a password or a device check through the optional PIN to the
 * simulation list, and back out at logout. Each step subscribes to the platform's answer through
 * Expect, sends its request, and lets the answer's handler choose the next screen. The
 * subscriptions in expected_ belong to the step under way, so a new step or a refusal drops them.
 * Tasks that must not outlast the user are kept in untilLogout_.
 */
#include "menu/main_menu_manager.h"
#include "menu/mode_button_handler.h"
#include "runtime/core/clock.h"

namespace varnel {
namespace {

// In seconds, unlike the tab delay in main_menu_manager.cpp, which is in milliseconds.
constexpr double kFirstTabDelay = 0.1;

// A secret is not left in its field for the next user to submit.
std::string Take(InputField& field) {
    std::string text = field.text();
    field.SetText("");
    return text;
}

}  // namespace

// Comes before the request is sent, so that even an immediate answer finds its listener. A step
// with two possible outcomes pushes the second subscription onto expected_ afterwards, since
// another Expect would remove the first.
template <class List, class Handler>
void MainMenuManager::Expect(List& list, Handler handler) {
    StopExpecting();
    errorPanel->SetActive(false);
    expected_.push_back(list.Once(this, handler));
}

void MainMenuManager::StopExpecting() {
    // The list is emptied before the subscriptions are removed, and an empty list is fine, so
    // handlers can call this at any point.
    for (const Subscription& answer : std::exchange(expected_, {})) answer.Remove();
}

void MainMenuManager::Refuse(e_ScreenNames name) {
    StopExpecting();
    // The error stays visible on the next screen, because OpenScreen does not hide the panel. The
    // next Expect does.
    ShowError();
    OpenScreen(name);
}

void MainMenuManager::ShowUser() {
    for (const Ref<Text>& label : userNameText) label->text = Platform::Instance->userName;
}

void MainMenuManager::SetupPlatformEvents() {
    Platform& platform = *Platform::Instance;
    if (platform.userName.empty()) {
        Expect(platform.OnAuthenticationComplete,
               &MainMenuManager::OnAuthenticationResponseReceived);
        return platform.CheckAuthentication();
    }
    // With a name already present there is nothing to ask the platform, so the road goes on as
    // after a login.
    log::Warning(
        "Login details : 'userName' is already filled, this seems like an Anti Pattern, proceeding "
        "with flow as per type");
    LoginComplete();
}

// A stored token says nobody's name or role: the PIN login, where one is asked for, learns them,
// and otherwise the platform is asked, so that a trainee is never taken for the trainer.
void MainMenuManager::OnAuthenticationResponseReceived(bool existing) {
    log::Info("Authentication Response Received {}", existing ? "True" : "False");
    Platform& platform = *Platform::Instance;
    if (!existing) return OpenLoginPanel();
    if (platform.requiresPIN) return LoginComplete();
    Expect(platform.OnTokenDataReceived, &MainMenuManager::OnRememberedLoginChecked);
    expected_.push_back(
        platform.OnTokenCheckFailed.Once(this, &MainMenuManager::OnRememberedLoginRefused));
    platform.GetPlayerInformationFromStoredToken();
}

void MainMenuManager::OnRememberedLoginChecked() {
    ShowUser();
    // LoginComplete also drops the listener for the refusal, which can no longer apply.
    LoginComplete();
}

void MainMenuManager::OnRememberedLoginRefused() {
    StopExpecting();
    OpenLoginPanel();
    ShowError(rememberedLoginRefusedText.c_str());
}

void MainMenuManager::OpenLoginPanel() {
    const bool device = Platform::Instance->loginType == e_LoginType::Device;
    OpenScreen(device ? e_ScreenNames::loginDevicePanel : e_ScreenNames::loginPanel);
}

void MainMenuManager::LoginComplete() {
    StopExpecting();
    // The PIN screen comes before the tabs and the list, which stay closed until the platform has
    // given the player's data.
    if (Platform::Instance->requiresPIN) return OpenScreen(e_ScreenNames::applicationPIN);
    bottomPanel->SetActive(true);
    // With no tab chosen the list trains solo, and the strip says so.
    bottomPanel->Get<MainMenuModeButtonHandler>().Highlight(0);
    simListTitle->text = soloText;
    OpenScreen(e_ScreenNames::simList);
}

void MainMenuManager::OnLoginSubmit() {
    Platform& platform = *Platform::Instance;
    if (currentScreen == e_ScreenNames::loginPanel) {
        Expect(platform.OnLoginComplete, &MainMenuManager::OnLoggedIn);
        // The password is taken out of its field as it is sent, while the name stays for another
        // try.
        platform.Login(loginUserNameText->text(), Take(*loginPasswordText));
    } else if (currentScreen == e_ScreenNames::loginDevicePanel) {
        // Kept for OnOtpSubmitted, which sends the same name along with the one-time code.
        filledUsername = loginDeviceUserNameText->text();
        Expect(platform.OnDeviceValidateComplete, &MainMenuManager::OnDeviceValidateComplete);
        platform.ValidateDevice(filledUsername);
    } else {
        // On other screens a submit sends nothing and leaves the screen as it is.
        return;
    }
    OpenScreen(e_ScreenNames::loading);
}

void MainMenuManager::OnLoggedIn(const Platform::Answer& userName) {
    if (!userName) {
        Refuse(e_ScreenNames::loginPanel);
        // The name is still there, and a password typed again must not land behind it.
        if (!loginUserNameText->text().empty()) loginPasswordText->Select();
        return;
    }
    ShowUser();
    LoginComplete();
}

void MainMenuManager::OnDeviceValidateComplete(const Platform::Answer& response) {
    StopExpecting();
    // An empty answer is no error here: it leads to the one-time code, while a filled one goes
    // straight to the PIN.
    if (!response) log::Info("Seems to be a fresh account");
    OpenScreen(response ? e_ScreenNames::applicationPIN : e_ScreenNames::otp);
}

void MainMenuManager::OnOtpSubmitted() {
    Expect(Platform::Instance->OnOtpRequestComplete, &MainMenuManager::OnOTPRequestDone);
    Platform::Instance->SendOTP(filledUsername, Take(*loginDeviceOTPText));
    OpenScreen(e_ScreenNames::loading);
}

void MainMenuManager::OnOTPRequestDone(const Platform::Answer& deviceid) {
    // The code was taken out of its field on sending, so the user enters it anew.
    if (!deviceid) return Refuse(e_ScreenNames::otp);
    StopExpecting();
    log::Info("Successfull OTP");
    OpenScreen(e_ScreenNames::applicationPIN);
}

void MainMenuManager::OnApplicationPINSubmitted() {
    // This screen stays while its request is under way, so its button can be pressed twice.
    if (!expected_.empty()) return;
    // While this waits, expected_ also marks the request as under way. The steps that lead to this
    // screen empty it first, and Refuse empties it after a wrong PIN; an entry left behind would
    // make the button do nothing.
    Expect(Platform::Instance->OnPincodeRequestComplete,
           &MainMenuManager::OnPincodeRequestComplete);
    Platform::Instance->RequestPincodeLogin(applicationPINText->text());
}

void MainMenuManager::OnPincodeRequestComplete(const Platform::Answer& token) {
    // Cleared whether the PIN was right or wrong, so it never stays on the screen.
    applicationPINText->SetText("");
    if (!token) return Refuse(e_ScreenNames::applicationPIN);
    Platform& platform = *Platform::Instance;
    Expect(platform.OnTokenDataReceived, &MainMenuManager::PlayerInformationReceived);
    // The token can still be refused after a right PIN, which leads back to the PIN screen.
    expected_.push_back(platform.OnTokenCheckFailed.Once(this, &MainMenuManager::OnTokenRefused));
    platform.GetPlayerInformationFromToken(*token);
    OpenScreen(e_ScreenNames::loading);
}

// Runs as a task kept until logout, so a logout during the delay cancels it before the tab opens
// for a user who has gone.
Task MainMenuManager::FinishLoginActivites() {
    StopExpecting();
    ShowUser();
    prologueVO->PlayVoiceOverSet();
    bottomPanel->SetActive(true);
    co_await Delay(kFirstTabDelay);
    bottomPanel->Get<MainMenuModeButtonHandler>().OnUIButtonClicked(0);
}

void MainMenuManager::OnBackPressed() {
    // Choosing the current mode again leaves the session and reopens that mode's first screen.
    if (currentScreen == e_ScreenNames::startSession) return OnModeSelect(currentMode);
    if (currentScreen != e_ScreenNames::otp && currentScreen != e_ScreenNames::applicationPIN) {
        return log::Warning("This case has not been covered");
    }
    // Going back from a half-finished login is a full logout, so that the next attempt starts from
    // the beginning.
    OpenScreen(e_ScreenNames::loading);
    OnLogoutSubmit();
}

void MainMenuManager::OnLogoutSubmit() {
    Expect(Platform::Instance->OnLogoutComplete, &MainMenuManager::LogoutComplete);
    Platform::Instance->PerformLogout();
}

// Nothing of this user may lead past the login, or be left for the next one.
void MainMenuManager::LogoutComplete() {
    // Cancelled first, as a delayed screen could otherwise open over the login.
    for (const Task& pending : std::exchange(untilLogout_, {})) pending.Cancel();
    bottomPanel->SetActive(false);
    currentMode = e_ModeNames::None;
    // Hidden fields are included because only one screen shows at a time, and the others may still
    // hold entries.
    for (InputField* field : panels->FindAll<InputField>(Hidden::Include)) field->SetText("");
    ShowUser();
    // Starts the login road again, whose first Expect replaces any listener left over.
    SetupPlatformEvents();
}

}  // namespace varnel
