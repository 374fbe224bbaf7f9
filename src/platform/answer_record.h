#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/endpoint.h"

namespace varnel {

/// The members that the login reads from the platform's answers, each as its text: a JSON string
/// without its quotes, any other value as its JSON (so a list of roles is never one role word). One
/// that is missing or null is empty, and all are when the request failed or its body is no JSON
/// object.
struct AnswerRecord {
    /// Reads the body's own members, or those of its member `within`. A 200 answer that cannot be
    /// read, or that lacks the member `needed`, is logged with what is wrong with it, naming the
    /// `operation` that it answers.
    static AnswerRecord Of(const s_ResponseStructure& answer, std::string_view operation,
                           const char* needed, const char* within = nullptr);

    std::optional<std::string> userName;
    std::optional<std::string> roles;
    std::optional<std::string> token;
    std::optional<std::string> deviceId;
};

}  // namespace varnel
