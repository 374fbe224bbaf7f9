#pragma once

#include <optional>
#include <string>

#include "runtime/ui/canvas.h"
#include "runtime/ui/font.h"

namespace varnel {

/// Where lines stand between the sides of their box.
enum class Align { Left, Center, Right };
constexpr const char* EnumNames(Align) {
    return "Left Center Right";
}

/// The letters of a UTF-8 text, and the bytes that the first so many of them take.
size_t CountLetters(std::string_view text);
size_t BytesOfLetters(std::string_view text, size_t letters);

/// Text that wraps within a box, and shrinks when it would not fit.
class Text : public Graphic {
public:
    FIELD(std::string, text);
    FIELD(vec2, size, 400.0F, 60.0F);
    FIELD(float, fontSize, 36.0F);
    FIELD(Color, color, 0.93F, 0.95F, 0.97F, 1.0F);
    FIELD(bool, bold, false);
    FIELD(Align, align, Align::Center);
    /// Whether the lines begin at the top of the box; otherwise they are centred in it.
    FIELD(bool, fromTop, false);
    /// Whether a zero is drawn slashed and a capital I with bars, so that a code of letters and
    /// digits is read as it is meant: neither is taken for O or 1.
    FIELD(bool, distinctCode, false);

    /// How many letters stand before the caret, while one shows.
    std::optional<size_t> caret;

    /// How many letters stand before the gap nearest to a point, given from the box's middle.
    size_t GapNearest(vec2 point) const;
    /// Whether a line fits the width of the box at the full font size.
    bool Fits(std::string_view line) const;

    void Paint(Layout& layout, QuadList& quads) const override;

    void Validate() override;

private:
    /// The lines of `text` as they were last fitted into the box.
    struct Fitted {
        std::string text;
        vec3 box{0};
        float fontSize = 0;
        std::vector<std::pair<std::string_view, float>> lines;
    };

    const Fitted& Fit() const;
    /// Where a line begins, and where the gap after so many letters is, on their baselines.
    vec2 LineStart(size_t line) const;
    vec2 Gap(size_t letters) const;
    /// Marks each `letter` of the line, which is '0' or 'I'.
    void MarkCode(std::string_view line, vec2 start, float em, const Quad& style, QuadList& quads,
                  char letter) const;

    mutable Fitted fitted_;
    Font* font_ = nullptr;
};

}  // namespace varnel
