#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/endpoint.h"

namespace varnel {

/// The answer that a trainee chose to an assessment question.
struct EvaluationPayload {
    int response = 0;
    std::string question;
    std::vector<std::string> options;
};

/// The operations of the training platform. Each builds a new endpoint, and keeps it in its field.
class BraskApi : public API {
public:
    /// The site's own token, which evaluations are sent with.
    std::string apiToken;

    std::shared_ptr<Endpoint> loginUser;
    std::shared_ptr<Endpoint> postEvaluation;
    std::shared_ptr<Endpoint> getUserLogin;
    std::shared_ptr<Endpoint> postRegisterDevice;
    std::shared_ptr<Endpoint> postPincodeLogin;
    std::shared_ptr<Endpoint> postValidateDevice;

    Endpoint& SetupLoginEndpoint(const std::string& username, const std::string& password);
    Endpoint& SetupGetUserLogin(const std::string& token);
    Endpoint& SetupPostValidateDevice(const std::string& username, const std::string& deviceid);
    Endpoint& SetupPostRegisterDevice(const std::string& otp, const std::string& deviceid,
                                      const std::string& username);
    Endpoint& SetupPostPincodeLogin(const std::string& pincode, const std::string& deviceid);
    Endpoint& SetupPostEvaluation(int stepId, int module, int scoreAwarded,
                                  const EvaluationPayload& ePayload);

protected:
    void OnCreate() override;

private:
    std::shared_ptr<Endpoint> Post(std::string path, std::optional<HttpFields> form,
                                   const std::optional<std::string>& bearer = {});
};

}  // namespace varnel
