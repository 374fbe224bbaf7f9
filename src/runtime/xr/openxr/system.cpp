/*
 * Starts the OpenXR runtime, finds a head-mounted display and answers questions about it. The
 * constructor fills instance_ and then id_, and every query afterwards needs both. The queries ask
 * the runtime anew on each call, as nothing but the two handles is kept.
 */
#include "runtime/xr/openxr/system.h"

#include <algorithm>

#include "runtime/core/quiet_standard_error.h"
#include "runtime/xr/openxr/graphics_binding.h"

namespace varnel::openxr {

System::System() {
    Connect();
    const XrSystemGetInfo wanted{.type = XR_TYPE_SYSTEM_GET_INFO,
                                 .formFactor = XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY};
    // The two results that mean an absent headset get a message a user can act on; any other
    // failure is left to Check.
    const XrResult found = xrGetSystem(instance_, &wanted, &id_);
    if (found == XR_ERROR_FORM_FACTOR_UNAVAILABLE || found == XR_ERROR_FORM_FACTOR_UNSUPPORTED) {
        throw Error("The OpenXR runtime has no headset connected");
    }
    Check(found, "find a headset");
}

void System::Connect() {
    const char* const graphics = GraphicsBinding::Extension();
    // Asking for the headers' version would shut out older runtimes for no gain.
    const XrInstanceCreateInfo info{
        .type = XR_TYPE_INSTANCE_CREATE_INFO,
        .applicationInfo = {.applicationName = {"Varnel"}, .apiVersion = XR_MAKE_VERSION(1, 0, 0)},
        .enabledExtensionCount = 1,
        .enabledExtensionNames = &graphics};
    const QuietStandardError quiet;
    // The likeliest failures are thrown from inside the callback, before Make sees the result, so
    // that their own wording reaches the user.
    instance_.Make("start its runtime", [&](XrInstance* made) {
        const XrResult result = xrCreateInstance(&info, made);
        if (result == XR_ERROR_RUNTIME_UNAVAILABLE) throw Error("No OpenXR runtime is active");
        if (result == XR_ERROR_EXTENSION_NOT_PRESENT) {
            throw Error("The OpenXR runtime lacks {}", graphics);
        }
        return result;
    });
}

std::string System::Describe() const {
    XrInstanceProperties runtime{XR_TYPE_INSTANCE_PROPERTIES};
    Check(xrGetInstanceProperties(instance_, &runtime), "describe its runtime");
    XrSystemProperties headset{XR_TYPE_SYSTEM_PROPERTIES};
    Check(xrGetSystemProperties(instance_, id_, &headset), "describe the headset");
    return fmt::format("{} through {}", headset.systemName, runtime.runtimeName);
}

// An eye beyond the views that the runtime lists makes `at` throw.
glm::ivec2 System::EyeSize(size_t eye) const {
    const auto views = Enumerate("show a picture to each eye",
                                 XrViewConfigurationView{XR_TYPE_VIEW_CONFIGURATION_VIEW},
                                 xrEnumerateViewConfigurationViews, instance(), id_, kStereo);
    return {views.at(eye).recommendedImageRectWidth, views.at(eye).recommendedImageRectHeight};
}

// Opaque wins wherever it stands in the list. A see-through headset that offers only additive,
// say, gets additive, since the runtime lists its modes in order of preference.
XrEnvironmentBlendMode System::BlendMode() const {
    constexpr XrEnvironmentBlendMode kOpaque = XR_ENVIRONMENT_BLEND_MODE_OPAQUE;
    const auto modes = Enumerate("list its blend modes", kOpaque, xrEnumerateEnvironmentBlendModes,
                                 instance(), id_, kStereo);
    return std::ranges::count(modes, kOpaque) > 0 ? kOpaque : modes.at(0);
}

}  // namespace varnel::openxr
