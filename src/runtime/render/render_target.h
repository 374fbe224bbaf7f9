#pragma once

#include "runtime/render/picture.h"

namespace varnel {

/// An sRGB texture on the graphics device that a view is drawn into.
class RenderTarget {
public:
    /// Draws into `texture`, a `GL_SRGB8_ALPHA8` one of this size that somebody else owns, or
    /// without it into a texture of its own.
    RenderTarget(int width, int height, unsigned texture = 0);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned texture() const { return texture_; }
    unsigned framebuffer() const { return framebuffer_; }

    Picture Read() const;
    /// Fills the window with it, cutting off what does not fit the window's shape.
    void CopyToWindow(int windowWidth, int windowHeight) const;

private:
    int width_;
    int height_;
    unsigned texture_;
    unsigned framebuffer_ = 0;
    bool ownsTexture_;
};

}  // namespace varnel
