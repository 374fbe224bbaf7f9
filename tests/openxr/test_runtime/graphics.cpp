/*
 * Plays the graphics half of the runtime on the program's own OpenGL context. `CreateSession`
 * copies the Xlib binding; after that, functions that make or read textures take the context with
 * `TakeContext` and let it go with `DropContext`, so the program has to make it current again
 * itself. A swapchain is a ring of three textures whose stage goes from free through acquired,
 * timed out and ready back to free. On release the image is read back into `Swapchain::released`,
 * from where a frame's layer picks it up.
 */
#include <epoxy/glx.h>

#include <cmath>

#include "test_runtime/state.h"

#define XR_USE_PLATFORM_XLIB
#define XR_USE_GRAPHICS_API_OPENGL
#include <openxr/openxr_platform.h>

namespace varnel::test_runtime {
namespace {

using Stage = Swapchain::Stage;

XrGraphicsBindingOpenGLXlibKHR binding;

void TakeContext() {
    glXMakeCurrent(binding.xDisplay, binding.glxDrawable, binding.glxContext);
}

XrResult GetOpenGLGraphicsRequirementsKHR(XrInstance, XrSystemId,
                                          XrGraphicsRequirementsOpenGLKHR* needs) {
    state.requirementsAsked = true;
    needs->minApiVersionSupported = device.leastOpenGl;
    needs->maxApiVersionSupported = device.leastOpenGl;
    return XR_SUCCESS;
}

XrResult CreateSession(XrInstance, const XrSessionCreateInfo* info, XrSession* session) {
    Require(state.requirementsAsked, XR_ERROR_GRAPHICS_REQUIREMENTS_CALL_MISSING,
            "the graphics requirements are asked for first");
    // A copy, as the program's structure need only last for the call. `info->next` must point
    // straight at the binding, and `DropContext` below needs its display.
    binding = *static_cast<const XrGraphicsBindingOpenGLXlibKHR*>(info->next);
    Require(binding.xDisplay && binding.visualid && binding.glxFBConfig && binding.glxDrawable &&
                binding.glxContext,
            XR_ERROR_GRAPHICS_DEVICE_INVALID, "the graphics binding is complete");
    *session = HandleOf<XrSession>(state);
    DropContext();
    return XR_SUCCESS;
}

XrResult DestroySession(XrSession) {
    DropContext();
    return XR_SUCCESS;
}

std::vector<int64_t> Formats() {
    return device.formats.empty() ? std::vector<int64_t>{GL_RGBA8, GL_SRGB8_ALPHA8}
                                  : device.formats;
}

XrResult EnumerateSwapchainFormats(XrSession, uint32_t room, uint32_t* count, int64_t* out) {
    return List(Formats(), room, count, out);
}

XrResult CreateSwapchain(XrSession, const XrSwapchainCreateInfo* info, XrSwapchain* handle) {
    Require(std::ranges::count(Formats(), info->format) > 0, XR_ERROR_SWAPCHAIN_FORMAT_UNSUPPORTED,
            "a swapchain has a format that is offered");
    Swapchain& swapchain = state.swapchains.emplace_back(Swapchain{*info});
    TakeContext();
    glGenTextures(swapchain.textures.size(), swapchain.textures.data());
    for (const GLuint texture : swapchain.textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, info->format, info->width, info->height);
    }
    DropContext();
    *handle = HandleOf<XrSwapchain>(swapchain);
    return XR_SUCCESS;
}

XrResult DestroySwapchain(XrSwapchain handle) {
    TakeContext();
    glDeleteTextures(Get(handle).textures.size(), Get(handle).textures.data());
    DropContext();
    return XR_SUCCESS;
}

XrResult EnumerateSwapchainImages(XrSwapchain handle, uint32_t room, uint32_t* count,
                                  XrSwapchainImageBaseHeader* out) {
    std::vector<XrSwapchainImageOpenGLKHR> images;
    for (const GLuint texture : Get(handle).textures) {
        images.push_back({XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR, nullptr, texture});
    }
    return List(images, room, count, reinterpret_cast<XrSwapchainImageOpenGLKHR*>(out));
}

void Advance(Swapchain& swapchain, Stage from, Stage to) {
    Require(swapchain.stage == from, XR_ERROR_CALL_ORDER_INVALID,
            "an image is acquired, waited for and released, in that order");
    swapchain.stage = to;
}

XrResult AcquireSwapchainImage(XrSwapchain handle, const XrSwapchainImageAcquireInfo*,
                               uint32_t* index) {
    // `index` starts at 0 and moves before it is given out, so the images come as 1, 2, 0, 1 and
    // so on.
    Swapchain& swapchain = Get(handle);
    Advance(swapchain, Stage::Free, Stage::Acquired);
    *index = swapchain.index = (swapchain.index + 1) % swapchain.textures.size();
    return XR_SUCCESS;
}

// Every first wait times out.
XrResult WaitSwapchainImage(XrSwapchain handle, const XrSwapchainImageWaitInfo*) {
    Swapchain& swapchain = Get(handle);
    // The timeout is a success code, so a program that takes it for a finished wait goes on to
    // release, and is refused because the stage is not ready. A wait with no image acquired falls
    // through to `Advance` and is refused too.
    if (swapchain.stage == Stage::Acquired) {
        swapchain.stage = Stage::TimedOut;
        return XR_TIMEOUT_EXPIRED;
    }
    Advance(swapchain, Stage::TimedOut, Stage::Ready);
    DropContext();
    return XR_SUCCESS;
}

float ToSrgb(float linear) {
    // The sRGB curve: a straight line near black and a power above it. Linear 0.5 gives about
    // 0.735, which `ReadBack` stores as 188.
    return linear < 0.0031308F ? 12.92F * linear : 1.055F * std::pow(linear, 1 / 2.4F) - 0.055F;
}

Picture ReadBack(const Swapchain& swapchain) {
    const int width = swapchain.info.width;
    const int height = swapchain.info.height;
    std::vector<vec4> texels(static_cast<size_t>(width) * height);
    glBindTexture(GL_TEXTURE_2D, swapchain.textures[swapchain.index]);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, texels.data());
    // An sRGB texture hands out its values as they are stored, already encoded; other formats are
    // taken as linear and go through `ToSrgb`.
    const bool linear = swapchain.info.format != GL_SRGB8_ALPHA8;
    Picture picture{width, height, 4, std::vector<uint8_t>(4 * texels.size())};
    for (int i = 0; i < width * height; ++i) {
        // OpenGL gives the bottom row first, so the rows are turned over: in an image of 240 by
        // 264, texel 0 goes to row 263 and texel 240 to row 262.
        uint8_t* pixel = picture.At(i % width, height - 1 - i / width);
        for (int c = 0; c < 4; ++c) {
            pixel[c] = std::lround(255 * (linear ? ToSrgb(texels[i][c]) : texels[i][c]));
        }
    }
    return picture;
}

XrResult ReleaseSwapchainImage(XrSwapchain handle, const XrSwapchainImageReleaseInfo*) {
    Swapchain& swapchain = Get(handle);
    Advance(swapchain, Stage::Ready, Stage::Free);
    TakeContext();
    // `glGetError` speaks for the current context, which is the program's, so an error left over
    // from its own drawing shows up here. It has to come before `ReadBack` makes calls of its own.
    Require(glGetError() == GL_NO_ERROR, XR_ERROR_RUNTIME_FAILURE, "drawing makes no OpenGL error");
    swapchain.released = ReadBack(swapchain);
    DropContext();
    return XR_SUCCESS;
}

OFFER(GetOpenGLGraphicsRequirementsKHR);
OFFER(CreateSession);
OFFER(DestroySession);
OFFER(EnumerateSwapchainFormats);
OFFER(CreateSwapchain);
OFFER(DestroySwapchain);
OFFER(EnumerateSwapchainImages);
OFFER(AcquireSwapchainImage);
OFFER(WaitSwapchainImage);
OFFER(ReleaseSwapchainImage);

}  // namespace

void DropContext() {
    glXMakeCurrent(binding.xDisplay, None, nullptr);
}

}  // namespace varnel::test_runtime
