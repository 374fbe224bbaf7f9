#pragma once

#include <memory>

#include "runtime/xr/headset.h"
#include "runtime/xr/window.h"

namespace varnel {

/// Connects to the headset of the active OpenXR runtime, or throws the reason why that cannot be
/// done. `window` mirrors the left eye and takes what is typed; it must outlive the headset.
/// Should the connection be lost later, `Poll` or `Present` throws.
std::unique_ptr<Headset> ConnectOpenXrHeadset(Window& window);

}  // namespace varnel
