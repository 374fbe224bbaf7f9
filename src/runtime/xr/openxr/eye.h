#pragma once

#include <map>
#include <vector>

#include "runtime/render/renderer.h"
#include "runtime/xr/openxr/graphics_binding.h"

namespace varnel::openxr {

/// One eye's picture, and the swapchain through which the runtime gets it.
class Eye {
public:
    Eye(XrSession session, const GraphicsBinding& graphics, glm::ivec2 size);
    ~Eye();

    /// Draws what `view` sees from the tracking space at `origin`, and hands that over.
    XrCompositionLayerProjectionView Draw(Renderer& renderer, const Pose& origin,
                                          const XrView& view);
    /// What was drawn last.
    const RenderTarget& picture() const { return picture_; }

private:
    void HandOver();

    const GraphicsBinding& graphics_;
    Handle<XrSwapchain, xrDestroySwapchain> swapchain_;
    /// The swapchain's images cannot be read once they are handed over, and may not be sRGB.
    RenderTarget picture_;
    std::vector<unsigned> textures_;
    std::map<uint32_t, RenderTarget> images_;
};

}  // namespace varnel::openxr
