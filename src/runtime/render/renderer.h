#pragma once

#include <memory>

#include "runtime/render/render_target.h"
#include "runtime/render/sheet.h"
#include "runtime/render/view.h"

namespace varnel {

/// What a frame has cost, all passes together.
struct RenderStats {
    size_t drawCalls = 0;
    size_t triangles = 0;
};

/// Draws the running scene with the OpenGL context that is current. Both must outlive it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Takes in the scene as it stands, and draws the shadows and what the scene's cameras see.
    /// `feet` is where the viewer stands.
    void BeginFrame(vec3 feet);
    /// Draws one view of this frame. `overlay` is laid on top, in pixels from the bottom left.
    void Draw(const View& view, RenderTarget& target, const QuadList& overlay = {});

    const RenderStats& stats() const;

private:
    class Device;
    std::unique_ptr<Device> device_;
};

}  // namespace varnel
