#pragma once

#include <optional>
#include <vector>

#include "runtime/core/tween.h"
#include "runtime/render/mesh_renderer.h"

namespace varnel {

/// Makes the models on and below its object glow, to show what to take or where to put it.
class ObjectHighlighter : public Listed<ObjectHighlighter> {
public:
    FIELD(Color, highlightedColor, 0.0F, 1.0F, 1.0F, 1.0F);
    FIELD(ColorProperty, _emissionPropertyName, ColorProperty::_EmissionColor);
    /// What stands below it and does not glow with it, such as the bearers a part is built on.
    FIELD(std::vector<Ref<Object>>, leaveOut);

    /// Collects the materials of the active renderers. Call it again after showing more of them.
    void Init();
    /// Swings `loops` times, or without end, between each material's own colour and the highlight.
    void StartPulse(int loops, float pulseInterval, std::optional<Color> highlightColor = {});
    /// The pulse that means "this one": without end, and a second a swing.
    void Pulse() { StartPulse(Tween::kEndless, 1); }
    void StopPulse();
    void StartStaticHighlight();
    void StopStaticHighlight();
    bool pulsing() const { return pulseSequence.running(); }
    SCENE_ACTION(Pulse);
    SCENE_ACTION(StopPulse);
    SCENE_ACTION(StartStaticHighlight);
    SCENE_ACTION(StopStaticHighlight);

protected:
    void OnCreate() override { Init(); }
    void OnUpdate() override;

private:
    Motion GlowTo(Color color, float duration) const;
    void RestoreColors() const;

    std::vector<Ref<Material>> materials;
    /// The colour first read from each material that it has ever collected.
    std::vector<std::pair<Ref<Material>, Color>> defaultColors;
    Tween pulseSequence;
    Tween staticHighlight_;
};

}  // namespace varnel
