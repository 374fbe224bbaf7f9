#pragma once

#include <optional>
#include <string>

#include "platform/endpoint.h"

namespace varnel {

/// The members that the login reads from the platform's answers, each a text. One that is missing
/// or null is empty, and all are when the request failed, its body is no JSON object, or one of
/// them is a value of another kind.
struct AnswerRecord {
    /// Reads the body's own members, or those of its member `within`.
    static AnswerRecord Of(const s_ResponseStructure& answer, const char* within = nullptr);

    std::optional<std::string> userName;
    std::optional<std::string> roles;
    std::optional<std::string> token;
    std::optional<std::string> deviceId;
};

}  // namespace varnel
