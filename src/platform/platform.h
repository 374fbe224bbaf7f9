#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/menu_controller.h"
#include "platform/user_role.h"
#include "runtime/multiplayer/net_view.h"

namespace varnel {

class BraskApi;
class Endpoint;
class PlatformFunctions;
struct s_ResponseStructure;

/// How a user without a stored token logs in.
enum class e_LoginType { Username = 0, Device = 1 };

/// Who the user is and how they train. It comes with the menu scene and stays for the whole run; a
/// training scene that is opened directly has none, and behaves as in solo training.
class Platform : public Component {
public:
    /// What a login operation brought; empty when it failed.
    using Answer = std::optional<std::string>;

    static inline Ref<Platform> Instance;

    /// Whether the run is a networked session.
    FIELD(bool, multiplayerEnabled, true);
    UserRole userRole;
    std::string userName;
    /// Whether the PIN is asked for even after a stored token or a password.
    bool requiresPIN = false;
    e_LoginType loginType = e_LoginType::Username;
    Ref<PlatformFunctions> platformFunctions;

    /// Whether a token is stored.
    ListenerList<bool> OnAuthenticationComplete;
    /// The user's name.
    ListenerList<const Answer&> OnLoginComplete;
    /// The identifier of the device that is now registered.
    ListenerList<const Answer&> OnOtpRequestComplete;
    /// The token.
    ListenerList<const Answer&> OnPincodeRequestComplete;
    /// Empty when the device is not known to be registered for that user.
    ListenerList<const Answer&> OnDeviceValidateComplete;
    /// A token check ends in one of these two.
    ListenerList<> OnTokenDataReceived;
    ListenerList<> OnTokenCheckFailed;
    /// The token of a PIN login could not be stored, so the next start asks for the login again.
    ListenerList<> OnTokenNotStored;
    ListenerList<> OnLogoutComplete;

    int GetCurrentModuleIndex() const { return menuManager->selectedModuleIndex; }
    void ReportAPIToken(std::string token) { apiToken = std::move(token); }
    void BackToMainMenu() { menuManager->BackToMainMenu(); }
    const Ref<BraskApi>& GetBraskApi() const { return braskApi; }
    /// Anybody who is not a "trainer" is a trainee.
    void SetRoles(const std::string& role);

    /// These two raise their event before they return.
    void CheckAuthentication();
    void PerformLogout();
    /// These raise theirs in a later frame, unless the user has logged out by then.
    void Login(const std::string& username, const std::string& password);
    void GetPlayerInformationFromToken(const std::string& token);
    /// The token check of the token that `CheckAuthentication` found.
    void GetPlayerInformationFromStoredToken();
    void ValidateDevice(const std::string& username);
    void SendOTP(const std::string& username, const std::string& otp);
    void RequestPincodeLogin(const std::string& pincode);

protected:
    void OnCreate() override;

private:
    void Send(Endpoint& endpoint, void (Platform::*handler)(const s_ResponseStructure&));
    void OnLoginDone(const s_ResponseStructure& answer);
    void TokenCheckComplete(const s_ResponseStructure& answer);
    void StoredTokenCheckComplete(const s_ResponseStructure& answer);
    void ValidateDeviceComplete(const s_ResponseStructure& answer);
    void OtpComplete(const s_ResponseStructure& answer);
    void PincodeLoginDone(const s_ResponseStructure& answer);

    std::string apiToken;
    FIELD(Ref<MenuController>, menuManager);
    Ref<BraskApi> braskApi = Ref<BraskApi>::ForField("braskApi");
    std::vector<Task> requests_;
};

/// Whether there is a platform and it runs a networked session.
bool InSession();

/// In a session, sends a call without arguments to the other participants.
void TellOthers(const Ref<NetView>& view, std::string_view call);

}  // namespace varnel
