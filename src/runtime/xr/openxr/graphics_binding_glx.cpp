/*
 * Describes the current GLX context to an OpenXR session, and restores that context when the
 * runtime has changed it. The constructor takes context, display and drawable from whatever is
 * current on the calling thread, so the window's context has to be current by then. Reclaim later
 * compares against these stored values.
 */
#include "runtime/xr/openxr/graphics_binding.h"

#include <epoxy/glx.h>

#define XR_USE_PLATFORM_XLIB
#define XR_USE_GRAPHICS_API_OPENGL
#include <openxr/openxr_platform.h>

namespace varnel::openxr {
namespace {

// A runtime refuses a session unless it has been asked this first.
void CheckVersion(const System& system) {
    // Functions of an extension are looked up through the instance, which must have been made with
    // that extension.
    PFN_xrVoidFunction ask = nullptr;
    Check(xrGetInstanceProcAddr(system.instance(), "xrGetOpenGLGraphicsRequirementsKHR", &ask),
          "work with OpenGL");
    XrGraphicsRequirementsOpenGLKHR needs{XR_TYPE_GRAPHICS_REQUIREMENTS_OPENGL_KHR};
    Check(reinterpret_cast<PFN_xrGetOpenGLGraphicsRequirementsKHR>(ask)(system.instance(),
                                                                        system.id(), &needs),
          "tell which OpenGL it needs");
    const int major = XR_VERSION_MAJOR(needs.minApiVersionSupported);
    const int minor = XR_VERSION_MINOR(needs.minApiVersionSupported);
    const int have = epoxy_gl_version();
    // Epoxy gives the version as ten times the major number plus the minor, so 4.3 is 43 and falls
    // short of a needed 4.5, which is 45.
    if (have < 10 * major + minor) {
        throw Error("The OpenXR runtime needs OpenGL {}.{}, and the graphics driver gives {}.{}",
                    major, minor, have / 10, have % 10);
    }
}

// A context tells only the ID and screen of its configuration, so the configuration is searched
// for by that ID. The array that GLX returns is the caller's to free with XFree.
GLXFBConfig ConfigOf(Display* display, GLXContext context) {
    int wanted[] = {GLX_FBCONFIG_ID, 0, None};
    int screen = 0;
    glXQueryContext(display, context, GLX_FBCONFIG_ID, &wanted[1]);
    glXQueryContext(display, context, GLX_SCREEN, &screen);
    int count = 0;
    const std::unique_ptr<GLXFBConfig[], int (*)(void*)> configs(
        glXChooseFBConfig(display, screen, wanted, &count), XFree);
    if (count == 0) throw Error("The window's GLX configuration cannot be found");
    return configs[0];
}

}  // namespace

struct GraphicsBinding::Native : XrGraphicsBindingOpenGLXlibKHR {};

const char* GraphicsBinding::Extension() {
    return XR_KHR_OPENGL_ENABLE_EXTENSION_NAME;
}

std::vector<unsigned> GraphicsBinding::Textures(XrSwapchain swapchain) {
    // Puts the arguments in the order that Enumerate passes them, and casts to the base type that
    // OpenXR takes for every graphics interface.
    const auto list = [&](uint32_t room, uint32_t* count, XrSwapchainImageOpenGLKHR* images) {
        return xrEnumerateSwapchainImages(swapchain, room, count,
                                          reinterpret_cast<XrSwapchainImageBaseHeader*>(images));
    };
    // Each item must carry its type before the runtime fills it in.
    const XrSwapchainImageOpenGLKHR blank{XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR};
    std::vector<unsigned> textures;
    for (const auto& image : Enumerate("list an eye's images", blank, list)) {
        textures.push_back(image.image);
    }
    return textures;
}

GraphicsBinding::GraphicsBinding(const System& system) : native_(std::make_unique<Native>()) {
    Native& native = *native_;
    native.type = XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR;
    native.glxContext = glXGetCurrentContext();
    if (!native.glxContext) throw Error("A headset needs an X11 window (set SDL_VIDEODRIVER=x11)");
    CheckVersion(system);
    native.xDisplay = glXGetCurrentDisplay();
    native.glxDrawable = glXGetCurrentDrawable();
    native.glxFBConfig = ConfigOf(native.xDisplay, native.glxContext);
    int visual = 0;
    glXGetFBConfigAttrib(native.xDisplay, native.glxFBConfig, GLX_VISUAL_ID, &visual);
    native.visualid = visual;
}

// Tearing down a session can change the context too, so whoever uses OpenGL next gets the window's
// own back.
GraphicsBinding::~GraphicsBinding() {
    Reclaim();
}

const void* GraphicsBinding::chain() const {
    return native_.get();
}

void GraphicsBinding::Reclaim() const {
    // The drawable is compared as well, since the right context may be current on another one.
    // Returning early spares the flush that glXMakeCurrent brings.
    if (glXGetCurrentContext() == native_->glxContext &&
        glXGetCurrentDrawable() == native_->glxDrawable) {
        return;
    }
    glXMakeCurrent(native_->xDisplay, native_->glxDrawable, native_->glxContext);
}

}  // namespace varnel::openxr
