#pragma once

#include <optional>
#include <string_view>

namespace varnel {

/// The value of numbers joined by + - * / and brackets, with `sqrt`, and `sin` and `cos` of
/// degrees. Empty when the text is anything else or the value is not finite.
std::optional<float> Evaluate(std::string_view text);

}  // namespace varnel
