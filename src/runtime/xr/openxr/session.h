#pragma once

#include <optional>
#include <span>

#include "runtime/xr/openxr/graphics_binding.h"

namespace varnel::openxr {

/// Where something is in the tracking space.
struct Location {
    /// Empty when the runtime cannot tell.
    std::optional<Pose> pose;
    /// False when the runtime only infers the pose.
    bool tracked = false;
};

/// A session with the headset: its states, its tracking space and its frames. The loss of the
/// headset or of the runtime is an error, from whichever call meets it.
class Session {
public:
    Session(const System& system, const GraphicsBinding& graphics);

    XrSession handle() const { return session_; }
    /// Its origin lies on the floor.
    XrSpace trackingSpace() const { return trackingSpace_; }
    XrSpace headSpace() const { return headSpace_; }
    /// Whether the runtime wants the program to end.
    bool exiting() const { return exiting_; }

    Location Locate(XrSpace space, XrTime time) const;

    /// Follows the runtime's changes of state, and then waits for the next frame and begins it.
    /// There are no frames while the session does not run.
    std::optional<XrFrameState> BeginFrame();
    /// Without views, the frame shows nothing.
    void EndFrame(XrTime time, std::span<const XrCompositionLayerProjectionView> views);
    /// Has the runtime wind the session down, so that the user does not see a frozen picture.
    void Leave();

private:
    void MakeSpace(Space& space, XrReferenceSpaceType type, float height);
    void PollEvents();
    void Enter(XrSessionState state);

    XrInstance instance_;
    const GraphicsBinding& graphics_;
    XrEnvironmentBlendMode blendMode_;
    Handle<XrSession, xrDestroySession> session_;
    Space trackingSpace_;
    Space headSpace_;
    bool running_ = false;
    bool exiting_ = false;
};

}  // namespace varnel::openxr
