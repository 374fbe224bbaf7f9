#include "runtime/xr/openxr/api.h"

#include <openxr/openxr_reflection.h>

#include <string>

namespace varnel::openxr {
namespace {

// The runtime's own way to name a result needs an instance, which there may not be.
std::string NameOf(XrResult result) {
#define RETURN_NAME(name, value) \
    if (result == (name)) return #name;
    XR_LIST_ENUM_XrResult(RETURN_NAME);
#undef RETURN_NAME
    return fmt::format("error {}", static_cast<int>(result));
}

}  // namespace

XrResult Check(XrResult result, const char* what) {
    if (result == XR_ERROR_SESSION_LOST || result == XR_ERROR_INSTANCE_LOST) {
        throw Error("The connection to the headset was lost ({})", NameOf(result));
    }
    if (XR_FAILED(result)) throw Error("OpenXR cannot {} ({})", what, NameOf(result));
    return result;
}

Pose ToPose(const XrPosef& pose) {
    const auto& [turn, at] = pose;
    return {{at.x, at.y, at.z}, glm::normalize(quat(turn.w, turn.x, turn.y, turn.z))};
}

}  // namespace varnel::openxr
