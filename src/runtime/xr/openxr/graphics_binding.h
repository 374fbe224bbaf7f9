#pragma once

#include <memory>
#include <vector>

#include "runtime/xr/openxr/system.h"

namespace varnel::openxr {

/// Hands the current graphics context to OpenXR. Each platform has one source file for this.
class GraphicsBinding {
public:
    /// The extension that the instance needs for it.
    static const char* Extension();
    /// The names of the textures that a swapchain goes through.
    static std::vector<unsigned> Textures(XrSwapchain swapchain);

    /// Fails when the runtime cannot work with the current context.
    explicit GraphicsBinding(const System& system);
    ~GraphicsBinding();

    /// What goes into the chain of `XrSessionCreateInfo`.
    const void* chain() const;
    /// Makes the context current again. A runtime uses it during the calls for sessions, swapchains
    /// and frames, and may leave one of its own current.
    void Reclaim() const;

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace varnel::openxr
