#include "platform/answer_record.h"

#include <nlohmann/json.hpp>
#include <variant>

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
    return member->is_string() ? member->get<std::string>() : member->dump();
}

// The body, or what is wrong with it. The parser's own message quotes the body, which may hold a
// token, so only the place where it goes wrong is told.
std::variant<Json, std::string> Parse(const std::string& body) {
    if (body.find_first_not_of(" \t\r\n") == std::string::npos) return std::string("is empty");
    try {
        Json parsed = Json::parse(body);
        if (!Fits(parsed, kDeepest)) return fmt::format("is nested deeper than {}", kDeepest);
        if (!parsed.is_object()) return std::string("is not a JSON object");
        return parsed;
    } catch (const Json::parse_error& failure) {
        return fmt::format("is not JSON: it goes wrong at byte {} of {}", failure.byte,
                           body.size());
    } catch (const Json::out_of_range&) {
        return std::string("holds a number too large to read");
    }
}

}  // namespace

AnswerRecord AnswerRecord::Of(const s_ResponseStructure& answer, std::string_view operation,
                              const char* needed, const char* within) {
    if (!answer.succeeded()) return {};
    const auto fault = [operation](std::string_view what) {
        log::Warning("The platform's answer to the {} {}", operation, what);
    };
    const auto body = Parse(answer.data);
    if (const auto* what = std::get_if<std::string>(&body)) {
        fault(*what);
        return {};
    }
    const Json& whole = std::get<Json>(body);
    if (within && !(whole.contains(within) && whole[within].is_object())) {
        fault(fmt::format("has no {} record", within));
        return {};
    }
    const Json& record = within ? whole[within] : whole;
    AnswerRecord read{TextOf(record, "userName"), TextOf(record, "roles"), TextOf(record, "token"),
                      TextOf(record, "deviceId")};
    if (!TextOf(record, needed)) fault(fmt::format("has no {}", needed));
    return read;
}

}  // namespace varnel
