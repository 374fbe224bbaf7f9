/*
 * Evaluates a text by recursive descent in one pass, without building a tree. `Sum` calls
 * `Product`, which calls `Factor`, which returns to `Sum` for brackets, so the nesting of the
 * calls gives the precedence. All of them consume `rest_` from the front.
 */
#include "runtime/core/arithmetic.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace varnel {
namespace {

// Brackets, signs and function names nest further calls, so this also bounds the depth of the
// stack.
constexpr size_t kLongestText = 1000;
constexpr double kDegree = std::numbers::pi / 180;

// A syntax error gives NaN, which every later operation passes on.
class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    double Whole() {
        const double value = Sum();
        // Taking the empty word only skips blanks at the end, so it has to come before the check
        // that nothing is left.
        return Take("") && rest_.empty() ? value : NAN;
    }

private:
    bool Take(std::string_view word) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    double Sum() {
        // Works from left to right, so 8 - 3 - 2 is 3.
        for (double value = Product();;) {
            if (Take("+")) {
                value += Product();
            } else if (Take("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take("*")) {
                value *= Factor();
            } else if (Take("/")) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    double Factor() {
        // A sign or a function takes just the next factor: `sqrt 4 * 9` is 2 * 9 = 18.
        if (Take("-")) return -Factor();
        if (Take("sqrt")) return std::sqrt(Factor());
        if (Take("sin")) return std::sin(Factor() * kDegree);
        if (Take("cos")) return std::cos(Factor() * kDegree);
        if (Take("(")) {
            const double value = Sum();
            return Take(")") ? value : NAN;
        }
        // When no number stands here, `from_chars` leaves the NaN as it is and consumes nothing.
        double value = NAN;
        const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr;
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    std::string_view rest_;
};

}  // namespace

std::optional<float> Evaluate(std::string_view text) {
    if (text.size() > kLongestText) return std::nullopt;
    const auto value = static_cast<float>(Parser(text).Whole());
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace varnel
