#include "runtime/ui/text.h"

namespace varnel {
namespace {

constexpr float kLineHeight = 1.3F;
// From the middle of a line down to its baseline: half the height of a capital.
constexpr float kBaselineDrop = 0.36F;
constexpr float kSmallestShare = 0.3F;

}  // namespace

REGISTER_TYPE(Text);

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

void Text::Paint(Layout& layout, QuadList& quads) const {
    const Fitted& fitted = Fit();
    const vec4 box = layout.Rectangle(size);
    const float em = fitted.fontSize * layout.scale.y;
    const float lines = std::max(1.0F, static_cast<float>(fitted.lines.size()));
    const float top = fromTop ? box.w : layout.origin.y + lines * kLineHeight * em / 2;
    const float share = static_cast<float>(align) / 2;
    Quad style{.color = Linear(color), .clip = layout.clip};

    vec2 end(glm::mix(box.x, box.z, share), top - (kLineHeight / 2 + kBaselineDrop) * em);
    float baseline = end.y;
    for (const auto& [line, width] : fitted.lines) {
        const float left = glm::mix(box.x, box.z - width * em, share);
        font_->Paint(line, {left, baseline}, em, style, quads);
        end = {left + width * em, baseline};
        baseline -= kLineHeight * em;
    }
    if (!caret) return;
    style.rectangle = vec4(end, end) + vec4(0.03F, -0.2F, 0.11F, 0.9F) * em;
    quads.Add(style);
}

}  // namespace varnel
