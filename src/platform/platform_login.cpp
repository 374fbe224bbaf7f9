/*
 * Logs users in and out against the platform service and keeps their token between runs. Each
 * networked operation passes an endpoint and a handler to `Send`; the handler later updates the
 * user's state and raises the matching event. `apiToken`, `userName` and `userRole` are shared by
 * them all, and `requests_` holds the tasks under way so that logout can cancel them.
 * `CheckAuthentication` has to come before `GetPlayerInformationFromStoredToken`, which sends the
 * token that it loaded.
 */
#include "platform/answer_record.h"
#include "platform/brask_api.h"
#include "platform/platform.h"
#include "platform/secure_prefs.h"
#include "runtime/io/device_identifier.h"

namespace varnel {
namespace {

constexpr const char* kTokenKey = "token";
constexpr int64_t kFirstServerError = 500;
constexpr LocalStorage localStorage;

// A store that cannot be written must not keep the menu waiting for its event.
void ForgetToken() {
    log::Guarded([] { localStorage.RemoveStoredData(kTokenKey); });
}

}  // namespace

void Platform::Send(Endpoint& endpoint, void (Platform::*handler)(const s_ResponseStructure&)) {
    endpoint.IsDone.Add(this, handler);
    // Finished tasks are cleared out whenever a new one comes, so the list does not grow with
    // every request of the run.
    std::erase_if(requests_, [](const Task& request) { return !request.running(); });
    requests_.push_back(endpoint.Request(*this));
}

void Platform::SetRoles(const std::string& role) {
    // The comparison is exact: "Trainer" or an empty text gives a trainee.
    userRole.Set(role == "trainer" ? e_UserRole::trainer : e_UserRole::trainee);
}

void Platform::CheckAuthentication() {
    std::optional<std::string> stored;
    try {
        stored = localStorage.GetStoredData(kTokenKey);
    } catch (const std::exception& failure) {
        log::Warning("The stored login cannot be read, and is ignored: {}", failure.what());
    }
    if (stored) apiToken = *stored;
    // After a failed read `stored` is still empty, so a damaged store is reported just like a
    // missing token.
    OnAuthenticationComplete(stored.has_value());
}

void Platform::Login(const std::string& username, const std::string& password) {
    Send(braskApi->SetupLoginEndpoint(username, password), &Platform::OnLoginDone);
}

void Platform::OnLoginDone(const s_ResponseStructure& answer) {
    const AnswerRecord user = AnswerRecord::Of(answer, "password login", "userName");
    if (user.userName) {
        userName = *user.userName;
        // An unknown or missing role leaves the present one as it is, whereas the token check
        // turns it into trainee.
        if (user.roles == "trainee" || user.roles == "trainer") SetRoles(*user.roles);
        // An answer without a token clears the old one, so that an earlier user's token is not
        // kept under the new name.
        apiToken = user.token.value_or("");
    }
    OnLoginComplete(user.userName);
}

void Platform::GetPlayerInformationFromToken(const std::string& token) {
    apiToken = token;
    Send(braskApi->SetupGetUserLogin(token), &Platform::TokenCheckComplete);
}

void Platform::TokenCheckComplete(const s_ResponseStructure& answer) {
    const AnswerRecord user = AnswerRecord::Of(answer, "token check", "userName", "user");
    if (!user.userName) {
        // State is cleared before the event, so listeners already find the user without a token.
        ForgetToken();
        apiToken.clear();
        return OnTokenCheckFailed();
    }
    userName = *user.userName;
    SetRoles(user.roles.value_or(""));
    OnTokenDataReceived();
}

void Platform::GetPlayerInformationFromStoredToken() {
    Send(braskApi->SetupGetUserLogin(apiToken), &Platform::StoredTokenCheckComplete);
}

// A platform that cannot be reached, or fails in itself, has not refused the stored token, and the
// next start asks it again.
void Platform::StoredTokenCheckComplete(const s_ResponseStructure& answer) {
    // A 401 goes on to `TokenCheckComplete`, which deletes the stored token. A 503, or code 0 for
    // no answer, clears only the copy in memory.
    if (answer.code != 0 && answer.code < kFirstServerError) return TokenCheckComplete(answer);
    apiToken.clear();
    OnTokenCheckFailed();
}

void Platform::ValidateDevice(const std::string& username) {
    Send(braskApi->SetupPostValidateDevice(username, DeviceIdentifier()),
         &Platform::ValidateDeviceComplete);
}

void Platform::ValidateDeviceComplete(const s_ResponseStructure& answer) {
    // The body is handed on unparsed, and even an empty one counts as an answer if the code is
    // 200.
    OnDeviceValidateComplete(answer.succeeded() ? Answer(answer.data) : std::nullopt);
}

void Platform::SendOTP(const std::string& username, const std::string& otp) {
    userName = username;
    Send(braskApi->SetupPostRegisterDevice(otp, DeviceIdentifier(), username),
         &Platform::OtpComplete);
}

void Platform::OtpComplete(const s_ResponseStructure& answer) {
    const AnswerRecord device = AnswerRecord::Of(answer, "device registration", "deviceId");
    // An answer without a role leaves the present role alone.
    if (device.roles) SetRoles(*device.roles);
    OnOtpRequestComplete(device.deviceId);
}

void Platform::RequestPincodeLogin(const std::string& pincode) {
    Send(braskApi->SetupPostPincodeLogin(pincode, DeviceIdentifier()), &Platform::PincodeLoginDone);
}

void Platform::PincodeLoginDone(const s_ResponseStructure& answer) {
    const Answer token = AnswerRecord::Of(answer, "PIN login", "token").token;
    // The event comes before the write, so a failing store cannot hold up the login, and
    // `OnTokenNotStored` can only follow it.
    OnPincodeRequestComplete(token);
    if (!token) return;
    // A damaged key file or a folder that cannot be written to: this run stays logged in.
    try {
        localStorage.SetStoredData(kTokenKey, *token);
    } catch (const std::exception& failure) {
        log::Warning("The login cannot be kept for the next start: {}", failure.what());
        OnTokenNotStored();
    }
}

void Platform::PerformLogout() {
    // An answer that is still on its way would log the user in again.
    for (const Task& request : std::exchange(requests_, {})) request.Cancel();
    ForgetToken();
    apiToken.clear();
    userName.clear();
    userRole.Set(e_UserRole::None);
    OnLogoutComplete();
}

}  // namespace varnel
