/*
 * Runs the life of a session and the loop of its frames. `PollEvent` moves `device.state` towards
 * `device.goal` one step at a time and tells the program of it, so the session gets nowhere unless
 * events are polled. The session begins in the ready state and ends in the stopping state, and
 * frames need `state.running`. Within a frame the order is wait, begin, end; `EndFrame` passes its
 * layers to `Show`, which puts the pictures into `device` for the test to look at.
 */
#include <cstring>
#include <utility>

#include "test_runtime/state.h"

namespace varnel::test_runtime {
namespace {

XrSessionState NextState() {
    const XrSessionState now = device.state;
    const bool toRun =
        device.goal >= XR_SESSION_STATE_SYNCHRONIZED && device.goal <= XR_SESSION_STATE_FOCUSED;
    switch (now) {
        case XR_SESSION_STATE_UNKNOWN:
            return XR_SESSION_STATE_IDLE;
        case XR_SESSION_STATE_IDLE:
            return toRun ? XR_SESSION_STATE_READY : device.goal;
        case XR_SESSION_STATE_READY:
            // A program that waits for more before it starts its frames waits for ever.
            return state.running && device.framesEnded > 0 ? XR_SESSION_STATE_SYNCHRONIZED : now;
        case XR_SESSION_STATE_STOPPING:
            return state.running ? now : XR_SESSION_STATE_IDLE;
        case XR_SESSION_STATE_EXITING:
            return now;
        default:
            if (!toRun && now == XR_SESSION_STATE_SYNCHRONIZED) return XR_SESSION_STATE_STOPPING;
            if (now == device.goal) return now;
            // Synchronized, visible and focused are numbered 3, 4 and 5. With the goal visible, 3
            // goes up to 4 and 5 goes down to 4. Exiting is 8, so `toRun` has to be asked as well:
            // without it the session would climb past focused instead of going 5, 4, 3 and then to
            // stopping.
            return static_cast<XrSessionState>(toRun && now < device.goal ? now + 1 : now - 1);
    }
}

XrResult PollEvent(XrInstance, XrEventDataBuffer* event) {
    if (!device.events.empty()) {
        *event = device.events.front();
        device.events.erase(device.events.begin());
        return XR_SUCCESS;
    }
    if (NextState() == device.state) return XR_EVENT_UNAVAILABLE;
    // The state changes as the event is handed out, so the checks in the other calls agree with
    // what the program has been told.
    device.state = NextState();
    const XrEventDataSessionStateChanged change{XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED, nullptr,
                                                HandleOf<XrSession>(state), device.state,
                                                state.displayTime};
    std::memcpy(event, &change, sizeof change);
    return XR_SUCCESS;
}

void RequireRunning() {
    // A failure that the test asks for is thrown directly, since `Require` would note it as a
    // fault of the program.
    if (device.failure != XR_SUCCESS) throw Refusal{device.failure};
    Require(state.running, XR_ERROR_SESSION_NOT_RUNNING, "the session must be running");
}

XrResult BeginSession(XrSession, const XrSessionBeginInfo*) {
    Require(!state.running && device.state == XR_SESSION_STATE_READY, XR_ERROR_SESSION_NOT_READY,
            "a session begins when it is ready");
    state.running = true;
    // `NextState` holds the session at ready until a frame has ended, and frames from an earlier
    // session must not count.
    device.framesEnded = 0;
    return XR_SUCCESS;
}

XrResult EndSession(XrSession) {
    RequireRunning();
    Require(device.state == XR_SESSION_STATE_STOPPING, XR_ERROR_SESSION_NOT_STOPPING,
            "a session ends when it is stopping");
    state.running = false;
    return XR_SUCCESS;
}

XrResult RequestExitSession(XrSession) {
    RequireRunning();
    device.goal = XR_SESSION_STATE_EXITING;
    return XR_SUCCESS;
}

XrResult WaitFrame(XrSession, const XrFrameWaitInfo*, XrFrameState* frame) {
    RequireRunning();
    Require(!state.waited, XR_ERROR_CALL_ORDER_INVALID, "a frame that was waited for is begun");
    state.waited = true;
    state.shouldRender =
        device.state == XR_SESSION_STATE_VISIBLE || device.state == XR_SESSION_STATE_FOCUSED;
    // The first frame is for 1'012'500'000. `EndFrame` and `Within` accept the latest time alone,
    // so a program has to end one frame before it waits for the next.
    frame->predictedDisplayTime = state.displayTime += kFramePeriod;
    frame->predictedDisplayPeriod = kFramePeriod;
    frame->shouldRender = state.shouldRender;
    return XR_SUCCESS;
}

XrResult BeginFrame(XrSession, const XrFrameBeginInfo*) {
    RequireRunning();
    Require(state.waited && !state.begun, XR_ERROR_CALL_ORDER_INVALID,
            "a frame begins after its wait, and after the end of the one before");
    state.waited = false;
    state.begun = true;
    return XR_SUCCESS;
}

void Show(const XrCompositionLayerProjection& layer) {
    Require(state.shouldRender, XR_ERROR_LAYER_INVALID, "nothing is drawn unless asked for");
    Require(layer.viewCount == 2, XR_ERROR_VALIDATION_FAILURE, "a layer has a view for each eye");
    for (size_t eye = 0; eye < 2; ++eye) {
        const XrCompositionLayerProjectionView& view = layer.views[eye];
        // Emptied below once it is shown, so a layer needs a fresh release for each eye. Two eyes
        // cannot share a swapchain, as the second would find nothing.
        std::optional<Picture>& picture = Get(view.subImage.swapchain).released;
        Require(picture.has_value(), XR_ERROR_LAYER_INVALID, "a layer shows a released image");
        const XrRect2Di whole{{0, 0}, {picture->width, picture->height}};
        Require(std::memcmp(&view.subImage.imageRect, &whole, sizeof whole) == 0 &&
                    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the very bits sent.
                    std::memcmp(&view.fov, &kFields[eye], sizeof view.fov) == 0,
                XR_ERROR_SWAPCHAIN_RECT_INVALID, "an eye's whole image fills its field of view");
        device.pictures[eye] = *std::exchange(picture, std::nullopt);
        device.shownFrom[eye] = PlaceOf(Get(layer.space)) * FromXr(view.pose);
    }
    ++device.framesShown;
}

XrResult EndFrame(XrSession, const XrFrameEndInfo* info) {
    RequireRunning();
    // Clears `begun` even if a later check refuses the call, so the next frame can still begin.
    Require(std::exchange(state.begun, false), XR_ERROR_CALL_ORDER_INVALID,
            "a frame ends after it has begun");
    Require(info->displayTime == state.displayTime, XR_ERROR_TIME_INVALID,
            "a frame is for the predicted time");
    Require(info->environmentBlendMode == XR_ENVIRONMENT_BLEND_MODE_OPAQUE,
            XR_ERROR_ENVIRONMENT_BLEND_MODE_UNSUPPORTED, "the room is not seen through the scene");
    // With no layers the frame counts as ended but not as shown, which is how a program ends a
    // frame when `shouldRender` is false.
    for (uint32_t i = 0; i < info->layerCount; ++i) {
        Show(*reinterpret_cast<const XrCompositionLayerProjection*>(info->layers[i]));
    }
    ++device.framesEnded;
    DropContext();
    return XR_SUCCESS;
}

OFFER(PollEvent);
OFFER(BeginSession);
OFFER(EndSession);
OFFER(RequestExitSession);
OFFER(WaitFrame);
OFFER(BeginFrame);
OFFER(EndFrame);

}  // namespace
}  // namespace varnel::test_runtime
