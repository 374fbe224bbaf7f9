#include "platform/answer_record.h"

#include <nlohmann/json.hpp>

#include "runtime/core/log.h"

namespace varnel {
namespace {

using Json = nlohmann::json;

// Writing a value out recurses, so one that is nested without end would overflow the stack.
constexpr int kDeepest = 32;

bool Fits(const Json& value, int depth) {
    if (!value.is_structured()) return true;
    const auto fits = [depth](const Json& inner) { return Fits(inner, depth - 1); };
    return depth > 0 && std::all_of(value.begin(), value.end(), fits);
}

std::optional<std::string> TextOf(const Json& record, const char* name) {
    const auto member = record.find(name);
    if (member == record.end() || member->is_null()) return std::nullopt;
    return member->get<std::string>();
}

// A name, a role or a token that is a list, a number or an object would be taken as its JSON
// text: the user would be logged in as "[1]".
bool HoldsOnlyTexts(const Json& record) {
    if (!record.is_object()) return true;
    for (const char* name : {"userName", "roles", "token", "deviceId"}) {
        const auto member = record.find(name);
        if (member != record.end() && !member->is_null() && !member->is_string()) {
            log::Warning("The platform's answer is refused: its {} is not a text", name);
            return false;
        }
    }
    return true;
}

}  // namespace

AnswerRecord AnswerRecord::Of(const s_ResponseStructure& answer, const char* within) {
    if (!answer.succeeded()) return {};
    const Json body = Json::parse(answer.data, nullptr, false);
    if (!Fits(body, kDeepest) || (within && !body.contains(within))) return {};
    const Json& record = within ? body[within] : body;
    if (!HoldsOnlyTexts(record)) return {};
    return {TextOf(record, "userName"), TextOf(record, "roles"), TextOf(record, "token"),
            TextOf(record, "deviceId")};
}

}  // namespace varnel
