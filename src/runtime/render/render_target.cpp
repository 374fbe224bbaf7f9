/*
 * Wraps a texture in a framebuffer object and moves its pixels on: `Read` to memory, `CopyTo` to
 * another target, `CopyToWindow` to the screen. These calls leave framebuffer bindings changed,
 * and the two copies also the sRGB switch on desktop OpenGL, so whoever draws next sets its own.
 */
#include "runtime/render/render_target.h"

#include <algorithm>

#include "runtime/render/gl_objects.h"

namespace varnel {

RenderTarget::RenderTarget(int width, int height, unsigned texture)
    : width_(width), height_(height), texture_(texture), ownsTexture_(texture == 0) {
    if (ownsTexture_) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics device cannot draw a picture of {} by {}", width, height);
    }
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    if (ownsTexture_) glDeleteTextures(1, &texture_);
}

Picture RenderTarget::Read() const {
    Picture picture{width_, height_, 4, std::vector<uint8_t>(size_t{4} * width_ * height_)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    // OpenGL gives the bottom row first, and a `Picture` starts at the top. With 5 rows, 0 and 4
    // trade places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, height_ - 1 - y));
    }
    return picture;
}

void RenderTarget::CopyTo(RenderTarget& other) const {
    // Desktop OpenGL encodes to sRGB only while this is on; OpenGL ES goes by the format of the
    // target.
    if (epoxy_is_desktop_gl()) glEnable(GL_FRAMEBUFFER_SRGB);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void RenderTarget::CopyToWindow(int windowWidth, int windowHeight) const {
    // Compares the two shapes by cross-multiplying, in 64 bits so that the products do not
    // overflow. A target of 1000 by 500 in a window of 800 by 800 gives 800000 and 400000, so it
    // is shown 800 by 400, with 200 black rows below and above.
    const int64_t wide = int64_t{width_} * windowHeight;
    const int64_t tall = int64_t{height_} * windowWidth;
    const int shownWidth = wide >= tall ? windowWidth : static_cast<int>(wide / height_);
    const int shownHeight = wide >= tall ? static_cast<int>(tall / width_) : windowHeight;
    const int left = (windowWidth - shownWidth) / 2;
    const int bottom = (windowHeight - shownHeight) / 2;
    // The pixels are sRGB already, and go to the screen as they are.
    if (epoxy_is_desktop_gl()) glDisable(GL_FRAMEBUFFER_SRGB);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The blit does not touch the bars, so they are cleared first.
    if (shownWidth != windowWidth || shownHeight != windowHeight) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, left, bottom, left + shownWidth, bottom + shownHeight,
                      GL_COLOR_BUFFER_BIT, shownWidth == width_ ? GL_NEAREST : GL_LINEAR);
}

}  // namespace varnel
