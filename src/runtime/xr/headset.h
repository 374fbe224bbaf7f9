#pragma once

#include "runtime/xr/input.h"

namespace varnel {

/// Where head and hands come from and where the picture goes. Every `Poll` is followed by one
/// `Present`.
class Headset {
public:
    virtual ~Headset() = default;

    /// Waits for the next frame and gives its input.
    virtual InputFrame Poll() = 0;
    /// Shows the running scene. `origin` is the tracking space's place in the world.
    virtual void Present(const Pose& origin) = 0;
};

}  // namespace varnel
