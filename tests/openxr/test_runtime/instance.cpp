/*
 * Holds the state that the runtime shares and the way in from the loader. The loader calls
 * `xrNegotiateLoaderRuntimeInterface`, gets `GetInstanceProcAddr` from it, and looks up functions
 * by name in the table that `OFFER` fills. `device` is the test's side and outlives an instance,
 * while `state` starts afresh with each accepted `CreateInstance`. A broken rule goes through
 * `Require`, which writes it down in `device.faults` and throws a `Refusal` that the guard around
 * an offered function turns into a result.
 */
#include <cstdio>
#include <cstring>

#include "test_runtime/state.h"

namespace varnel::test_runtime {

Device device;
State state;

// A static inside the function, as `OFFER` lines in several files fill the table during static
// initialization, in an order between files that C++ leaves open.
Functions& functions() {
    static Functions all;
    return all;
}

void Require(bool kept, XrResult result, const std::string& rule) {
    if (kept) return;
    std::printf("OpenXR rule broken: %s\n", rule.c_str());
    device.faults.push_back(rule);
    throw Refusal{result};
}

namespace {

XrResult EnumerateInstanceExtensionProperties(const char*, uint32_t room, uint32_t* count,
                                              XrExtensionProperties* out) {
    std::vector<XrExtensionProperties> extensions;
    if (device.hasOpenGl) {
        extensions.push_back({XR_TYPE_EXTENSION_PROPERTIES, nullptr, "XR_KHR_opengl_enable", 1});
    }
    return List(extensions, room, count, out);
}

XrResult CreateInstance(const XrInstanceCreateInfo*, XrInstance* instance) {
    Require(!device.instanceAlive, XR_ERROR_LIMIT_REACHED, "one instance at a time");
    // Handles to spaces, swapchains and actions of an earlier instance point into the lists
    // cleared here and must not be used again. What a test has set in `device` before this call
    // stays.
    state = {};
    device.instanceAlive = true;
    *instance = HandleOf<XrInstance>(device);
    return XR_SUCCESS;
}

XrResult DestroyInstance(XrInstance) {
    device.instanceAlive = false;
    return XR_SUCCESS;
}

XrResult GetInstanceProperties(XrInstance, XrInstanceProperties* properties) {
    std::strcpy(properties->runtimeName, "the test runtime");
    return XR_SUCCESS;
}

XrResult GetSystem(XrInstance, const XrSystemGetInfo*, XrSystemId* system) {
    *system = 7;
    return device.connected ? XR_SUCCESS : XR_ERROR_FORM_FACTOR_UNAVAILABLE;
}

XrResult GetSystemProperties(XrInstance, XrSystemId, XrSystemProperties* properties) {
    std::strcpy(properties->systemName, "a pretended headset");
    return XR_SUCCESS;
}

XrResult EnumerateViewConfigurationViews(XrInstance, XrSystemId, XrViewConfigurationType,
                                         uint32_t room, uint32_t* count,
                                         XrViewConfigurationView* out) {
    const glm::uvec2 size = device.eyeSize;
    const XrViewConfigurationView view{
        XR_TYPE_VIEW_CONFIGURATION_VIEW, nullptr, size.x, 4096, size.y, 4096, 1, 1};
    return List({view, view}, room, count, out);
}

XrResult EnumerateEnvironmentBlendModes(XrInstance, XrSystemId, XrViewConfigurationType,
                                        uint32_t room, uint32_t* count,
                                        XrEnvironmentBlendMode* out) {
    // `EndFrame` accepts the opaque mode alone, so a program that just takes the first of this
    // list is refused.
    return List({XR_ENVIRONMENT_BLEND_MODE_ADDITIVE, XR_ENVIRONMENT_BLEND_MODE_OPAQUE}, room, count,
                out);
}

XrResult StringToPath(XrInstance, const char* text, XrPath* path) {
    *path = std::ranges::find(state.paths, text) - state.paths.begin() + 1;
    // `find` gives the end for a new text, so the path is already the place the text is about to
    // take, plus 1: with two texts known, the third gets 3. No text gets 0, which is XR_NULL_PATH.
    if (*path > state.paths.size()) state.paths.emplace_back(text);
    return XR_SUCCESS;
}

XrResult GetInstanceProcAddr(XrInstance, const char* name, PFN_xrVoidFunction* function) {
    const auto found = functions().find(name);
    *function = found == functions().end() ? nullptr : found->second;
    return *function ? XR_SUCCESS : XR_ERROR_FUNCTION_UNSUPPORTED;
}

OFFER(EnumerateInstanceExtensionProperties);
OFFER(CreateInstance);
OFFER(DestroyInstance);
OFFER(GetInstanceProperties);
OFFER(GetSystem);
OFFER(GetSystemProperties);
OFFER(EnumerateViewConfigurationViews);
OFFER(EnumerateEnvironmentBlendModes);
OFFER(StringToPath);
OFFER(GetInstanceProcAddr);

}  // namespace

/// What the loader asks a runtime to fill in. The headers of OpenXR 1.0.20 do not declare it.
struct RuntimeRequest {
    uint32_t structType;
    uint32_t structVersion;
    size_t structSize;
    uint32_t interfaceVersion;
    XrVersion apiVersion;
    PFN_xrGetInstanceProcAddr getInstanceProcAddr;
};

extern "C" XrResult xrNegotiateLoaderRuntimeInterface(const void*, RuntimeRequest* request) {
    request->interfaceVersion = 1;
    request->apiVersion = XR_MAKE_VERSION(1, 0, 0);
    // Handed over here without the guard of `Offer`, so `GetInstanceProcAddr` must not call
    // `Require`, whose exception would go on into the loader.
    request->getInstanceProcAddr = GetInstanceProcAddr;
    return XR_SUCCESS;
}

}  // namespace varnel::test_runtime
