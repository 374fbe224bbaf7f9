/*
 * Hands out input that a program has set and draws offscreen on request, building its renderer
 * only at the first Capture; stats throws before that.
 */
#include "runtime/xr/scripted_headset.h"

#include "runtime/render/offscreen_context.h"

namespace varnel {

// Members are destroyed in reverse order, so the context outlives the renderer.
struct ScriptedHeadset::Graphics {
    OffscreenContext context;
    Renderer renderer;
};

ScriptedHeadset::ScriptedHeadset() = default;

// Defaulted here because unique_ptr can delete Graphics only where that type is complete.
ScriptedHeadset::~ScriptedHeadset() = default;

InputFrame ScriptedHeadset::Poll() {
    InputFrame frame = input;
    input.typed.clear();
    input.development = {};
    return frame;
}

Picture ScriptedHeadset::Capture(int width, int height) {
    return Capture(origin_ * input.head, width, height);
}

Picture ScriptedHeadset::Capture(const Pose& eye, int width, int height) {
    if (!graphics_) graphics_ = std::make_unique<Graphics>();
    RenderTarget target(width, height);
    graphics_->renderer.BeginFrame(origin_.position);
    graphics_->renderer.Draw({eye, FieldOfView::OfScreen(width, height)}, target);
    return target.Read();
}

const RenderStats& ScriptedHeadset::stats() const {
    if (!graphics_) throw Error("No picture has been drawn yet");
    return graphics_->renderer.stats();
}

}  // namespace varnel
