#pragma once

#include "runtime/render/picture.h"

namespace varnel {

/// An sRGB texture on the graphics device that a view is drawn into.
class RenderTarget {
public:
    /// Draws into `texture`, one of this size that somebody else owns, or without it into a texture
    /// of its own. A texture that is not `GL_SRGB8_ALPHA8` can only be filled by `CopyTo`.
    RenderTarget(int width, int height, unsigned texture = 0);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned texture() const { return texture_; }
    unsigned framebuffer() const { return framebuffer_; }

    Picture Read() const;
    /// Fills a target of the same size, in linear light if that is not sRGB.
    void CopyTo(RenderTarget& other) const;
    /// Shows all of it in the window, as large as fits, with black bars where the shapes differ.
    void CopyToWindow(int windowWidth, int windowHeight) const;

private:
    int width_;
    int height_;
    unsigned texture_;
    unsigned framebuffer_ = 0;
    bool ownsTexture_;
};

}  // namespace varnel
