/*
 * Makes an OpenGL ES 3 context through EGL's surfaceless platform and makes it current on the
 * calling thread, or throws when a step fails.
 */
#include "runtime/render/offscreen_context.h"

#include <epoxy/egl.h>

#include <array>

#include "runtime/core/error.h"

namespace varnel {

OffscreenContext::OffscreenContext() {
    // Checked before the other EGL calls, as those need the library to be there.
    if (epoxy_has_egl() &&
        epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        display_ = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    }
    if (!display_ || !eglInitialize(display_, nullptr, nullptr)) {
        throw Error("Pictures cannot be drawn: there is no EGL that works without a display");
    }
    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    // Without a surface there is no default framebuffer, so drawing needs a framebuffer object
    // such as `RenderTarget` makes.
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        throw Error("Pictures cannot be drawn: EGL gives no OpenGL ES 3 (error {:#x})",
                    eglGetError());
    }
}

// The display stays open: it is one for the process, and closing it unloads the driver.
OffscreenContext::~OffscreenContext() {
    // Released first, because EGL puts off destroying a context that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

}  // namespace varnel
