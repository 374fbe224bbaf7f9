#pragma once

#include <memory>

#include "runtime/render/renderer.h"
#include "runtime/xr/headset.h"

namespace varnel {

/// A headset whose poses and buttons a program sets. It draws only when asked for a picture, and
/// needs no display for that.
class ScriptedHeadset final : public Headset {
public:
    static constexpr float kFrameTime = 1.0F / 90;

    ScriptedHeadset();
    ~ScriptedHeadset() override;

    InputFrame Poll() override;
    void Present(const Pose& origin) override { origin_ = origin; }

    /// What the head sees, as of the last frame.
    Picture Capture(int width, int height);
    /// The scene from any other place in the world.
    Picture Capture(const Pose& eye, int width, int height);
    /// What the last picture has cost.
    const RenderStats& stats() const;

    /// The input of the coming frames. Typed text and keys count for one frame.
    InputFrame input{.seconds = kFrameTime};

private:
    struct Graphics;

    Pose origin_;
    std::unique_ptr<Graphics> graphics_;
};

}  // namespace varnel
