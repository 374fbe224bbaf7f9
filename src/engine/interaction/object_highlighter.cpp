/*
 * Makes materials glow by tweening their emission colour towards a highlight, and puts back the
 * colours first read from them. Init gathers both the materials and those colours. The pulse and
 * the static highlight both take their motion from GlowTo, and stopping either ends in
 * RestoreColors.
 */
#include "engine/interaction/object_highlighter.h"

#include <algorithm>

#include "runtime/xr/input.h"

namespace varnel {
namespace {

constexpr float kStaticFadeTime = 0.25F;

}  // namespace

REGISTER_TYPE(ObjectHighlighter);

void ObjectHighlighter::Init() {
    materials.clear();
    for (MeshRenderer* renderer : object().FindAll<MeshRenderer>()) {
        const auto within = [renderer](const Ref<Object>& other) {
            return other && renderer->object().IsWithin(*other);
        };
        if (std::ranges::any_of(leaveOut, within)) continue;
        const Ref<Material>& material = materials.emplace_back(renderer->material());
        const auto known = [&](const auto& entry) { return entry.first == material; };
        // A known material keeps its first entry, so calling Init again during a glow does not
        // record the glow as its own colour.
        if (std::ranges::none_of(defaultColors, known)) {
            defaultColors.emplace_back(material, material->GetColor(_emissionPropertyName));
        }
    }
}

Motion ObjectHighlighter::GlowTo(Color color, float duration) const {
    std::vector<std::pair<Ref<Material>, Color>> starts;
    for (const Ref<Material>& material : materials) {
        if (material) starts.emplace_back(material, material->GetColor(_emissionPropertyName));
    }
    const auto apply = [starts, color, property = _emissionPropertyName](float t) {
        for (const auto& [material, from] : starts) {
            // From (0, 0, 0, 1) to the default highlight, t = 0.25 gives (0, 0.25, 0.25, 1).
            if (material) material->SetColor(property, glm::mix(from, color, t));
        }
    };
    // NOLINTNEXTLINE(performance-no-automatic-move): each call hands out a copy of its own.
    return {duration, [apply] { return apply; }};
}

void ObjectHighlighter::RestoreColors() const {
    for (const auto& [material, color] : defaultColors) {
        if (material) material->SetColor(_emissionPropertyName, color);
    }
}

void ObjectHighlighter::StartPulse(int loops, float pulseInterval,
                                   std::optional<Color> highlightColor) {
    pulseSequence.Kill();
    // GlowTo reads its starting colours when it is called. Without this, a pulse begun in the
    // middle of a glow would swing back to a half-lit colour.
    RestoreColors();
    pulseSequence =
        Tween(*this, GlowTo(highlightColor.value_or(highlightedColor), pulseInterval)).Yoyo(loops);
}

void ObjectHighlighter::StopPulse() {
    pulseSequence.Kill();
    StopStaticHighlight();
}

void ObjectHighlighter::StartStaticHighlight() {
    staticHighlight_.Kill();
    staticHighlight_ = Tween(*this, GlowTo(highlightedColor, kStaticFadeTime));
}

void ObjectHighlighter::StopStaticHighlight() {
    // The tween ends first, so that the restore has the last word on the colour.
    staticHighlight_.Complete();
    RestoreColors();
}

void ObjectHighlighter::OnUpdate() {
    const Input& input = Input::Get();
    if (input.frame().development.pressed.empty()) return;
    if (input.KeyPressed('A')) {
        log::Info("sTOP");
        StopPulse();
    }
    if (input.KeyPressed('S')) {
        log::Info("Start");
        Pulse();
    }
    if (input.KeyPressed('Q')) StopStaticHighlight();
    if (input.KeyPressed('W')) StartStaticHighlight();
}

}  // namespace varnel
