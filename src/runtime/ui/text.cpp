#include "runtime/ui/text.h"

#include <bit>

namespace varnel {
namespace {

constexpr float kLineHeight = 1.3F;
// From the middle of a line down to its baseline: half the height of a capital.
constexpr float kBaselineDrop = 0.36F;
constexpr float kSmallestShare = 0.3F;

constexpr char32_t kNoLetter = 0xFFFFFFFF;

// Strictly: an overlong form, a surrogate or a stray byte is no letter, and only its first byte
// is taken off.
char32_t TakeStrictLetter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    const auto length = static_cast<size_t>(std::max(std::countl_one(first), 1));
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t letter = length == 1 ? first : first & (0x7F >> length);
    bool whole = first < 0x80 || (length >= 2 && length <= 4 && length <= text.size());
    for (size_t i = 1; whole && i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        whole = (next & 0xC0) == 0x80;
        letter = letter << 6 | (next & 0x3F);
    }
    whole = whole && letter >= kLeast[length] && letter <= 0x10FFFF &&
            (letter < 0xD800 || letter > 0xDFFF);
    text.remove_prefix(whole ? length : 1);
    return whole ? letter : kNoLetter;
}

bool IsControl(char32_t letter) {
    return letter < 0x20 || (letter >= 0x7F && letter < 0xA0);
}

}  // namespace

REGISTER_TYPE(Text);

size_t CountLetters(std::string_view text) {
    size_t letters = 0;
    for (; !text.empty(); ++letters) TakeLetter(text);
    return letters;
}

size_t BytesOfLetters(std::string_view text, size_t letters) {
    std::string_view rest = text;
    for (; letters > 0 && !rest.empty(); --letters) TakeLetter(rest);
    return text.size() - rest.size();
}

std::string PrintableLine(std::string_view text, size_t letters) {
    std::string line;
    size_t kept = 0;
    while (!text.empty() && kept < letters) {
        const std::string_view rest = text;
        const char32_t letter = TakeStrictLetter(text);
        if (letter == kNoLetter || IsControl(letter) || (letter == ' ' && line.empty())) continue;
        line.append(rest.substr(0, rest.size() - text.size()));
        ++kept;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

void Text::Validate() {
    if (fontSize <= 0) throw Error("a font size must be above zero");
    font_ = &Font::Get(bold);
}

const Text::Fitted& Text::Fit() const {
    if (fitted_.text == text && fitted_.box == vec3(size, fontSize)) return fitted_;
    fitted_ = {text, vec3(size, fontSize), fontSize, {}};
    for (;; fitted_.fontSize *= 0.94F) {
        fitted_.lines.clear();
        float widest = 0;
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
    const float lines = std::max(1.0F, static_cast<float>(fitted.lines.size()));
    const float top = fromTop ? size.y / 2 : lines * kLineHeight * em / 2;
    const float width = fitted.lines.empty() ? 0 : fitted.lines[line].second * em;
    return {glm::mix(-size.x / 2, size.x / 2 - width, static_cast<float>(align) / 2),
            top - (kLineHeight * (static_cast<float>(line) + 0.5F) + kBaselineDrop) * em};
}

vec2 Text::Gap(size_t letters) const {
    const Fitted& fitted = Fit();
    const char* gap = fitted.text.data() + BytesOfLetters(fitted.text, letters);
    for (size_t line = fitted.lines.size(); line-- > 0;) {
        const char* start = fitted.lines[line].first.data();
        if (start > gap) continue;
        return LineStart(line) + vec2(font_->Width({start, gap}) * fitted.fontSize, 0);
    }
    return LineStart(0);
}

size_t Text::GapNearest(vec2 point) const {
    const vec2 onBaseline = point - vec2(0, kBaselineDrop * Fit().fontSize);
    size_t nearest = 0;
    for (size_t letters = CountLetters(text); letters > 0; --letters) {
        if (glm::distance(Gap(letters), onBaseline) < glm::distance(Gap(nearest), onBaseline)) {
            nearest = letters;
        }
    }
    return nearest;
}

void Text::Paint(Layout& layout, QuadList& quads) const {
    const Fitted& fitted = Fit();
    const float em = fitted.fontSize * layout.scale.y;
    Quad style{.color = Linear(color), .clip = layout.clip};
    for (size_t line = 0; line < fitted.lines.size(); ++line) {
        const vec2 start = layout.origin + LineStart(line) * layout.scale;
        font_->Paint(fitted.lines[line].first, start, em, style, quads);
    }
    if (!caret) return;
    const vec2 gap = layout.origin + Gap(*caret) * layout.scale;
    style.rectangle = vec4(gap, gap) + vec4(-0.03F, -0.2F, 0.05F, 0.9F) * em;
    quads.Add(style);
}

}  // namespace varnel
