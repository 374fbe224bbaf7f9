/*
 * Builds the requests to the platform's web service. Each setup method makes a new Endpoint, keeps
 * it in a member of its own and returns a reference to it, so a repeated setup replaces the
 * endpoint that the member held. OnCreate has to run first, as it fills in the base address and
 * the API token, and it needs Platform::Instance to be there already.
 */
#include "platform/brask_api.h"

#include <nlohmann/json.hpp>

#include "platform/current_settings.h"
#include "platform/platform.h"

namespace varnel {
namespace {

// Serves two requests: a POST with the name and password, and a GET with a token.
constexpr const char* kLoginPath = "/auth/user/login";
constexpr int kJsonIndent = 2;

HttpFields Headers(const std::optional<std::string>& bearer) {
    HttpFields headers{{"Content-Type", "application/x-www-form-urlencoded"},
                       {"Cache-Control", "no-cache"}};
    // Without a token the header is left out altogether, as for a login that has none yet.
    if (bearer) headers.emplace_back("Authorization", "Bearer " + *bearer);
    return headers;
}

}  // namespace

REGISTER_TYPE(BraskApi);

void BraskApi::OnCreate() {
    const PlatformSettings& settings = CurrentSettings::Get().platform;
    // Settings without a base address lead to a platform on this same machine.
    baseUrl = settings.baseUrl.value_or(fmt::format("http://127.0.0.1:{}", kLocalPlatformPort));
    apiToken = settings.apiToken;
    Platform::Instance->ReportAPIToken(apiToken);
}

std::shared_ptr<Endpoint> BraskApi::Post(std::string path, std::optional<HttpFields> form,
                                         const std::optional<std::string>& bearer) {
    return std::make_shared<Endpoint>(std::move(path), e_RequestMethod::POST, *this,
                                      Headers(bearer), std::move(form));
}

Endpoint& BraskApi::SetupLoginEndpoint(const std::string& username, const std::string& password) {
    loginUser = Post(kLoginPath, HttpFields{{"userName", username}, {"password", password}});
    return *loginUser;
}

Endpoint& BraskApi::SetupGetUserLogin(const std::string& token) {
    // The bearer token alone tells whose login is asked for, so there is no form.
    getUserLogin = std::make_shared<Endpoint>(kLoginPath, e_RequestMethod::GET, *this,
                                              Headers(token), std::nullopt);
    return *getUserLogin;
}

Endpoint& BraskApi::SetupPostValidateDevice(const std::string& username,
                                            const std::string& deviceid) {
    const std::string query = EncodeForm({{"userName", username}, {"deviceId", deviceid}});
    // Both values travel in the query, so this POST has no form either.
    postValidateDevice = Post("/auth/user/device/validate?" + query, std::nullopt);
    return *postValidateDevice;
}

Endpoint& BraskApi::SetupPostRegisterDevice(const std::string& otp, const std::string& deviceid,
                                            const std::string& username) {
    // The name is one segment of the path. Encoding keeps it so: a name like a/b would otherwise
    // add a segment.
    postRegisterDevice = Post("/auth/user/device/register/" + EncodeUriComponent(username),
                              HttpFields{{"otp", otp}, {"deviceId", deviceid}});
    return *postRegisterDevice;
}

Endpoint& BraskApi::SetupPostPincodeLogin(const std::string& pincode, const std::string& deviceid) {
    // Here the device id stands in the path and only the pincode in the form.
    postPincodeLogin = Post("/auth/user/device/login/" + EncodeUriComponent(deviceid),
                            HttpFields{{"pincode", pincode}});
    return *postPincodeLogin;
}

Endpoint& BraskApi::SetupPostEvaluation(int stepId, int module, int scoreAwarded,
                                        const EvaluationPayload& ePayload) {
    // An ordered object keeps the members as written here; the plain json type would sort them by
    // name, with options first.
    const nlohmann::ordered_json data{{"response", ePayload.response},
                                      {"question", ePayload.question},
                                      {"options", ePayload.options}};
    // Step 3 of module 2 gives "/api/v1/evaluation/?stepId=3&module=2". The answer goes as JSON
    // text inside one form field, with the score beside it as decimal text. The bearer is the API
    // token from the settings, not a token passed in by the caller.
    postEvaluation =
        Post(fmt::format("/api/v1/evaluation/?stepId={}&module={}", stepId, module),
             HttpFields{{"data", data.dump(kJsonIndent)}, {"score", std::to_string(scoreAwarded)}},
             apiToken);
    return *postEvaluation;
}

}  // namespace varnel
