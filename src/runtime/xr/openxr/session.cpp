/*
 * Runs an OpenXR session from opening to wind-down and keeps its frames in step with the states
 * that the runtime reports. BeginFrame reads the waiting events first, and Enter turns them into
 * running_, which decides whether a frame follows. A frame that BeginFrame returns is to be closed
 * by EndFrame with its predicted display time. Poses from Locate and the views given to EndFrame
 * share trackingSpace_.
 */
#include "runtime/xr/openxr/session.h"

#include <algorithm>
#include <cstring>

#include "runtime/core/log.h"
#include "runtime/xr/input.h"

namespace varnel::openxr {
namespace {

// A runtime that never answers must not keep the program from ending.
constexpr int kMostFramesToLeave = 200;

}  // namespace

// The session is made first, because both spaces are made from its handle. The binding is kept by
// reference and so must outlive this object.
Session::Session(const System& system, const GraphicsBinding& graphics)
    : instance_(system.instance()), graphics_(graphics), blendMode_(system.BlendMode()) {
    const XrSessionCreateInfo info{
        .type = XR_TYPE_SESSION_CREATE_INFO, .next = graphics.chain(), .systemId = system.id()};
    session_.Make("open a session", xrCreateSession, instance_, &info);
    graphics_.Reclaim();

    MakeSpace(headSpace_, XR_REFERENCE_SPACE_TYPE_VIEW, 0);
    const auto offered =
        Enumerate("list its spaces", XrReferenceSpaceType{}, xrEnumerateReferenceSpaces, handle());
    if (std::ranges::count(offered, XR_REFERENCE_SPACE_TYPE_STAGE) > 0) {
        MakeSpace(trackingSpace_, XR_REFERENCE_SPACE_TYPE_STAGE, 0);
    } else {
        // The local space begins at the head and knows no floor, so a usual height is assumed.
        MakeSpace(trackingSpace_, XR_REFERENCE_SPACE_TYPE_LOCAL, -InputFrame().head.position.y);
    }
}

void Session::MakeSpace(Space& space, XrReferenceSpaceType type, float height) {
    const XrReferenceSpaceCreateInfo info{.type = XR_TYPE_REFERENCE_SPACE_CREATE_INFO,
                                          .referenceSpaceType = type,
                                          .poseInReferenceSpace = Raised(height)};
    space.Make("make a space to track in", xrCreateReferenceSpace, handle(), &info);
}

Location Session::Locate(XrSpace space, XrTime time) const {
    XrSpaceLocation found{XR_TYPE_SPACE_LOCATION};
    Check(xrLocateSpace(space, trackingSpace_, time, &found), "locate the user");
    // A pose counts only when both its position and its orientation are valid; otherwise the
    // result is empty and untracked. A valid pose whose position is merely inferred is still
    // returned, with `tracked` false, whatever the orientation's own tracking flag says.
    if (!HasAll(found.locationFlags,
                XR_SPACE_LOCATION_POSITION_VALID_BIT | XR_SPACE_LOCATION_ORIENTATION_VALID_BIT)) {
        return {};
    }
    return {ToPose(found.pose),
            HasAll(found.locationFlags, XR_SPACE_LOCATION_POSITION_TRACKED_BIT)};
}

void Session::PollEvents() {
    for (;;) {
        // xrPollEvent overwrites the buffer, type included, so each turn starts with a fresh one.
        // An empty queue answers XR_EVENT_UNAVAILABLE, a success code other than XR_SUCCESS, which
        // ends the loop.
        XrEventDataBuffer event{XR_TYPE_EVENT_DATA_BUFFER};
        if (Check(xrPollEvent(instance_, &event), "give its events") != XR_SUCCESS) return;
        if (event.type == XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING) {
            running_ = false;
            throw Error("The connection to the headset was lost (its runtime is shutting down)");
        }
        if (event.type == XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED) {
            XrEventDataSessionStateChanged change;
            std::memcpy(&change, &event, sizeof change);
            Enter(change.state);
        }
    }
}

// States not named here, such as visible or focused, change nothing. running_ turns true only
// after xrBeginSession has succeeded, but false before xrEndSession is tried, so a failure in
// either leaves no frames to begin.
void Session::Enter(XrSessionState state) {
    if (state == XR_SESSION_STATE_READY) {
        const XrSessionBeginInfo info{.type = XR_TYPE_SESSION_BEGIN_INFO,
                                      .primaryViewConfigurationType = kStereo};
        Check(xrBeginSession(session_, &info), "begin the session");
        running_ = true;
    } else if (state == XR_SESSION_STATE_STOPPING) {
        running_ = false;
        Check(xrEndSession(session_), "end the session");
    } else if (state == XR_SESSION_STATE_EXITING) {
        exiting_ = true;
    } else if (state == XR_SESSION_STATE_LOSS_PENDING) {
        running_ = false;
        throw Error("The connection to the headset was lost");
    }
}

std::optional<XrFrameState> Session::BeginFrame() {
    // Events may start or stop the session, so a READY met here already yields a frame in this
    // same call, and a STOPPING yields none.
    PollEvents();
    std::optional<XrFrameState> frame;
    if (running_) {
        const XrFrameWaitInfo wait{XR_TYPE_FRAME_WAIT_INFO};
        frame = {XR_TYPE_FRAME_STATE};
        Check(xrWaitFrame(session_, &wait, &*frame), "wait for a frame");
        const XrFrameBeginInfo begin{XR_TYPE_FRAME_BEGIN_INFO};
        Check(xrBeginFrame(session_, &begin), "begin a frame");
    }
    graphics_.Reclaim();
    return frame;
}

// The views must stay alive until xrEndFrame returns, as the layer only points to them. A begun
// frame has to be ended even with nothing to show, hence zero layers for empty views.
void Session::EndFrame(XrTime time, std::span<const XrCompositionLayerProjectionView> views) {
    const XrCompositionLayerProjection scene{.type = XR_TYPE_COMPOSITION_LAYER_PROJECTION,
                                             .space = trackingSpace_,
                                             .viewCount = static_cast<uint32_t>(views.size()),
                                             .views = views.data()};
    const auto* const layer = reinterpret_cast<const XrCompositionLayerBaseHeader*>(&scene);
    const XrFrameEndInfo info{.type = XR_TYPE_FRAME_END_INFO,
                              .displayTime = time,
                              .environmentBlendMode = blendMode_,
                              .layerCount = views.empty() ? 0U : 1U,
                              .layers = views.empty() ? nullptr : &layer};
    Check(xrEndFrame(session_, &info), "show a frame");
    graphics_.Reclaim();
}

void Session::Leave() {
    // When the request fails the session is lost, and destroying it is all that is left to do.
    if (!running_ || xrRequestExitSession(session_) != XR_SUCCESS) return;
    // The runtime answers the request through events, so empty frames go on until STOPPING clears
    // running_. At 90 frames a second, the limit of 200 ends the wait after about 2.2 seconds.
    log::Guarded([this] {
        for (int count = 0; running_ && count < kMostFramesToLeave; ++count) {
            if (const auto frame = BeginFrame()) EndFrame(frame->predictedDisplayTime, {});
        }
    });
}

}  // namespace varnel::openxr
