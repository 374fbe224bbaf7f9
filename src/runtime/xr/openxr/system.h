#pragma once

#include <string>

#include "runtime/xr/openxr/api.h"

namespace varnel::openxr {

inline constexpr XrViewConfigurationType kStereo = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;
inline constexpr size_t kEyeCount = 2;

/// The active OpenXR runtime and the headset that is connected to it.
class System {
public:
    /// Fails, with the reason, unless a runtime with a headset answers.
    System();

    XrInstance instance() const { return instance_; }
    XrSystemId id() const { return id_; }
    /// The names of the headset and the runtime.
    std::string Describe() const;
    /// The size that the runtime recommends for an eye's picture.
    glm::ivec2 EyeSize(size_t eye) const;
    XrEnvironmentBlendMode BlendMode() const;

private:
    void Connect();

    Handle<XrInstance, xrDestroyInstance> instance_;
    XrSystemId id_ = XR_NULL_SYSTEM_ID;
};

}  // namespace varnel::openxr
