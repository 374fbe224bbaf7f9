/*
 * Answers the platform's HTTP requests from the accounts, a map of the tokens issued in this run,
 * and a file of devices. Mount wraps each operation so that one mutex guards them all, and turns
 * an empty reply into a refusal. A password or a registered device with its PIN yields a token,
 * which later requests show as their bearer. Tokens from a PIN are also kept in the file as
 * hashes, so they outlast a restart, while those from a password do not.
 */
#include "local_platform/service.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "runtime/io/cipher.h"

namespace varnel::local_platform {
namespace {

using Json = nlohmann::json;
using httplib::Request;

// Written as hex, a token has 48 characters.
constexpr size_t kTokenBytes = 24;
constexpr size_t kLargestRequest = 1 << 16;

// Comparing hashes takes a time that tells nothing of the secret.
bool Matches(const std::string& secret, const std::string& given) {
    // Without the first test, an account that has no secret would match a request that gives none.
    return !secret.empty() && Sha256(secret) == Sha256(given);
}

std::string BearerOf(const Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    // Another scheme or a missing header gives an empty token.
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

Json RecordOf(const Account& user) {
    return {{"userName", user.userName},
            {"roles", user.roles},
            {"id", user.userName},
            {"isAdmin", false}};
}

// A registration is filed under the one-time password that made it, so a new one frees the account.
std::string EntryOf(const Account& user) {
    // The line break keeps name and password apart: without it, "ann1" with "23" and "ann" with
    // "123" would share an entry.
    return ToHex(Sha256(user.userName + '\n' + user.otp));
}

// A device keeps its token from one start to the next, so the file holds only a hash of it.
std::string EntryOfToken(const std::string& token) {
    return ToHex(Sha256("token\n" + token));
}

}  // namespace

void Service::Mount(httplib::Server& server) {
    // Makes a handler from a member function. The handlers outlive this call and hold `this`, so
    // the service has to outlive the server's use of them.
    const auto answer = [this](Reply (Service::*operation)(const Request&)) {
        return [this, operation](const Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex_);
            const Reply reply = (this->*operation)(request);
            response.status = reply ? 200 : 401;
            response.set_content(reply.value_or(R"({"error":"refused"})"), "application/json");
        };
    };
    server.set_payload_max_length(kLargestRequest);
    server.Get("/", [](const Request&, httplib::Response& response) {
        response.set_content(kGreeting, "text/plain");
    });
    server.Post("/auth/user/login", answer(&Service::Login));
    server.Get("/auth/user/login", answer(&Service::CheckToken));
    server.Post("/auth/user/device/validate", answer(&Service::ValidateDevice));
    server.Post("/auth/user/device/register/(.*)", answer(&Service::RegisterDevice));
    server.Post("/auth/user/device/login/(.*)", answer(&Service::LoginWithPin));
    server.Post("/api/v1/evaluation/", answer(&Service::TakeEvaluation));
}

Service::Reply Service::Login(const Request& request) {
    const Account* user = Find(request.get_param_value("userName"));
    if (!user || !Matches(user->password, request.get_param_value("password"))) return {};
    Json record = RecordOf(*user);
    record["token"] = IssueToken(*user);
    return record.dump();
}

Service::Reply Service::CheckToken(const Request& request) {
    const Account* holder = HolderOf(BearerOf(request));
    if (!holder) return {};
    return Json{{"user", RecordOf(*holder)}}.dump();
}

Service::Reply Service::ValidateDevice(const Request& request) {
    const Account* user = Find(request.get_param_value("userName"));
    if (!user || !Registered(*user, request.get_param_value("deviceId"))) return {};
    return Json{{"registered", true}}.dump();
}

// Needs the right one-time password, and that no device has been filed under it yet. A second
// attempt with the same password is refused, even from the same device.
Service::Reply Service::RegisterDevice(const Request& request) {
    const Account* user = Find(request.matches[1]);
    const std::string deviceId = request.get_param_value("deviceId");
    if (!user || deviceId.empty() || !Matches(user->otp, request.get_param_value("otp")) ||
        devices_.Get(EntryOf(*user))) {
        return {};
    }
    // Made before the device is stored: dump throws on text that is not valid UTF-8, and the
    // one-time password must not be used up by a request that fails.
    const std::string reply = Json{{"deviceId", deviceId}, {"roles", user->roles}}.dump();
    devices_.Set(EntryOf(*user), ToBase64(deviceId));
    return reply;
}

// The request names no user. The first account that has both this device and this PIN is the one
// that logs in.
Service::Reply Service::LoginWithPin(const Request& request) {
    for (const Account& user : accounts_.users) {
        if (Registered(user, request.matches[1]) &&
            Matches(user.pin, request.get_param_value("pincode"))) {
            const std::string token = IssueToken(user);
            devices_.Set(EntryOfToken(token), ToBase64(user.userName));
            return Json{{"token", token}}.dump();
        }
    }
    return {};
}

Service::Reply Service::TakeEvaluation(const Request& request) {
    const std::string token = BearerOf(request);
    // Either the simulators' shared token or a token issued to a user will do.
    if (!Matches(accounts_.apiToken, token) && !HolderOf(token)) return {};
    Json evaluation;
    // A field that the request lacks is printed as an empty text.
    for (const char* name : {"module", "stepId", "score", "data"}) {
        evaluation[name] = request.get_param_value(name);
    }
    fmt::print("{}\n", evaluation.dump());
    std::fflush(stdout);
    return Json{{"received", true}}.dump();
}

// The pointer leads into the list of accounts, and `tokens_` keeps such pointers, so the list must
// not change while the service runs.
const Account* Service::Find(const std::string& userName) const {
    const auto found = std::ranges::find(accounts_.users, userName, &Account::userName);
    return found == accounts_.users.end() ? nullptr : &*found;
}

// An account without an entry gives no value, which equals no text, not even that of an empty
// device id.
bool Service::Registered(const Account& user, const std::string& deviceId) const {
    return devices_.Get(EntryOf(user)) == ToBase64(deviceId);
}

// Looks among this run's tokens first, then in the file. A kept token whose user is no longer in
// the accounts finds nobody.
const Account* Service::HolderOf(const std::string& token) const {
    if (const auto issued = tokens_.find(token); issued != tokens_.end()) return issued->second;
    const std::optional<std::string> kept = devices_.Get(EntryOfToken(token));
    return kept ? Find(FromBase64(*kept)) : nullptr;
}

std::string Service::IssueToken(const Account& user) {
    // The token is the key of the new entry, so it is read back from there.
    return tokens_.emplace(ToHex(RandomBytes(kTokenBytes)), &user).first->first;
}

}  // namespace varnel::local_platform
