/*
 * Fits text into a box and paints it, with an optional caret and marks for codes. `Fit` wraps and
 * shrinks the text and keeps the result until the text, the box or the font size changes;
 * `LineStart`, `Gap` and `Paint` all build on it, so the caret and the letters agree. Widths from
 * the font are in ems and become box units when multiplied by the fitted font size. Positions are
 * measured from the middle of the box, with y upward.
 */
#include "runtime/ui/text.h"

namespace varnel {
namespace {

constexpr float kLineHeight = 1.3F;
// From the middle of a line down to its baseline: half the height of a capital.
constexpr float kBaselineDrop = 0.36F;
// Below this share of the wanted size, `Fit` stops shrinking and lets the text overflow.
constexpr float kSmallestShare = 0.3F;

// Of the font's em: the height of a capital, and the bars that mark a capital I.
constexpr float kCapHeight = 0.727F;
constexpr float kBarHeight = 0.085F;
constexpr float kHalfBar = 0.15F;

}  // namespace

REGISTER_TYPE(Text);

size_t CountLetters(std::string_view text) {
    size_t letters = 0;
    for (; !text.empty(); ++letters) TakeLetter(text);
    return letters;
}

// Asking for more letters than there are gives the length of the whole text.
size_t BytesOfLetters(std::string_view text, size_t letters) {
    std::string_view rest = text;
    for (; letters > 0 && !rest.empty(); --letters) TakeLetter(rest);
    return text.size() - rest.size();
}

void Text::Validate() {
    if (fontSize <= 0) throw Error("a font size must be above zero");
    font_ = &Font::Get(bold);
}

const Text::Fitted& Text::Fit() const {
    if (fitted_.text == text && fitted_.box == vec3(size, fontSize)) return fitted_;
    // The lines are views into `fitted_.text`, so the copy is stored first and that copy is
    // wrapped, not `text`, which may change later.
    fitted_ = {text, vec3(size, fontSize), fontSize, {}};
    // Each try is 6% smaller. From 36 the last one is about 10.4, the first below 30%, and it is
    // accepted even if it does not fit, so the loop ends.
    for (;; fitted_.fontSize *= 0.94F) {
        fitted_.lines.clear();
        float widest = 0;
        // The box's width in ems: 400 at a font size of 36 is about 11.1. It grows as the font
        // shrinks, so the text must be wrapped anew each time.
        for (const std::string_view line : font_->Wrap(fitted_.text, size.x / fitted_.fontSize)) {
            widest = std::max(widest, fitted_.lines.emplace_back(line, font_->Width(line)).second);
        }
        const vec2 needed =
            vec2(widest, kLineHeight * static_cast<float>(fitted_.lines.size())) * fitted_.fontSize;
        if ((needed.x <= size.x && needed.y <= size.y) ||
            fitted_.fontSize < fontSize * kSmallestShare) {
            return fitted_;
        }
    }
}

vec2 Text::LineStart(size_t line) const {
    const Fitted& fitted = Fit();
    const float em = fitted.fontSize;
    // An empty text counts as one line, so that a caret in it stands where the first line would.
    const float lines = std::max(1.0F, static_cast<float>(fitted.lines.size()));
    const float top = fromTop ? size.y / 2 : lines * kLineHeight * em / 2;
    const float width = fitted.lines.empty() ? 0 : fitted.lines[line].second * em;
    return {glm::mix(-size.x / 2, size.x / 2 - width, static_cast<float>(align) / 2),
            top - (kLineHeight * (static_cast<float>(line) + 0.5F) + kBaselineDrop) * em};
}

vec2 Text::Gap(size_t letters) const {
    const Fitted& fitted = Fit();
    const char* gap = fitted.text.data() + BytesOfLetters(fitted.text, letters);
    // Searched from the last line up, so a gap right at a line's start belongs to that line and
    // not to the end of the one before.
    for (size_t line = fitted.lines.size(); line-- > 0;) {
        const char* start = fitted.lines[line].first.data();
        if (start > gap) continue;
        return LineStart(line) + vec2(font_->Width({start, gap}) * fitted.fontSize, 0);
    }
    return LineStart(0);
}

bool Text::Fits(std::string_view line) const {
    return font_->Width(line) * fontSize <= size.x;
}

size_t Text::GapNearest(vec2 point) const {
    // Gaps lie on baselines, so the point is lowered by the same drop, about 13 units at size 36.
    // Otherwise a point in the middle of one line could be nearer to the line above.
    const vec2 onBaseline = point - vec2(0, kBaselineDrop * Fit().fontSize);
    size_t nearest = 0;
    for (size_t letters = CountLetters(text); letters > 0; --letters) {
        if (glm::distance(Gap(letters), onBaseline) < glm::distance(Gap(nearest), onBaseline)) {
            nearest = letters;
        }
    }
    return nearest;
}

void Text::MarkCode(std::string_view line, vec2 start, float em, const Quad& style, QuadList& quads,
                    char letter) const {
    // Going byte by byte is enough: in UTF-8 no byte of a longer letter equals '0' or 'I'.
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] != letter) continue;
        const float left = start.x + font_->Width(line.substr(0, at)) * em;
        const float width = font_->Width(line.substr(at, 1)) * em;
        if (line[at] == '0') {
            // Centres the slash on the zero, whatever the widths of the two.
            const vec2 slash{left + (width - font_->Width("/") * em) / 2, start.y};
            font_->Paint("/", slash, em, style, quads);
            continue;
        }
        Quad bar = style;
        const float middle = left + width / 2;
        // One bar stands on the baseline, the other ends at the height of a capital, from 0.642 to
        // 0.727 em.
        for (const float bottom : {0.0F, kCapHeight - kBarHeight}) {
            bar.rectangle = vec4(middle - kHalfBar * em, start.y + bottom * em,
                                 middle + kHalfBar * em, start.y + (bottom + kBarHeight) * em);
            quads.Add(bar);
        }
    }
}

void Text::Paint(Layout& layout, QuadList& quads) const {
    const Fitted& fitted = Fit();
    const float em = fitted.fontSize * layout.scale.y;
    Quad style{.color = Linear(color), .clip = layout.clip};
    for (size_t line = 0; line < fitted.lines.size(); ++line) {
        const vec2 start = layout.origin + LineStart(line) * layout.scale;
        // Bars drawn after the letters were hidden by them, where a slash drawn after shows.
        if (distinctCode) MarkCode(fitted.lines[line].first, start, em, style, quads, 'I');
        font_->Paint(fitted.lines[line].first, start, em, style, quads);
        if (distinctCode) MarkCode(fitted.lines[line].first, start, em, style, quads, '0');
    }
    if (!caret) return;
    const vec2 gap = layout.origin + Gap(*caret) * layout.scale;
    // The caret reaches from 0.2 em below the baseline to 0.9 em above it, and is 0.08 em wide.
    style.rectangle = vec4(gap, gap) + vec4(-0.03F, -0.2F, 0.05F, 0.9F) * em;
    quads.Add(style);
}

}  // namespace varnel
