/*
 * Runs an OpenXR headset, with the window for keyboard, mouse and a copy of the left eye's
 * picture. Poll begins a frame and reads head and hands for the time at which it will be shown,
 * and Present draws and ends that same frame, which frame_ carries between them. While the session
 * does not run, frame_ is empty: Poll then sleeps for a moment and Present does nothing.
 */
#include "runtime/xr/openxr/openxr_headset.h"

#include <chrono>
#include <thread>

#include "runtime/core/log.h"
#include "runtime/xr/openxr/controllers.h"
#include "runtime/xr/openxr/eye.h"

namespace varnel {
namespace openxr {
namespace {

// While the session does not run, nothing else sets the pace of the loop.
constexpr std::chrono::milliseconds kIdleFrame{20};

float Seconds(std::chrono::nanoseconds duration) {
    return std::chrono::duration<float>(duration).count();
}

class OpenXrHeadset final : public Headset {
public:
    explicit OpenXrHeadset(Window& window) : window_(window) {
        log::Info("Using {}", system_.Describe());
        // The headset sets the pace, and the monitor must not hold it back.
        window_.WaitForDisplay(false);
    }

    ~OpenXrHeadset() override {
        session_.Leave();
        // The members are destroyed after this body, the last declared first, so renderer_ goes
        // before an Eye reclaims the context.
        graphics_.Reclaim();
    }

    InputFrame Poll() override {
        // The frame before is kept for a moment, to measure the time between the two.
        const std::optional<XrFrameState> before = std::exchange(frame_, session_.BeginFrame());
        const Desk desk = window_.Poll();
        InputFrame input{.headTracked = false,
                         .typed = desk.typed,
                         .scroll = desk.wheel,
                         .quit = desk.closed || session_.exiting()};
        // While a text field has the keyboard, the same letters would otherwise also set off
        // development actions.
        if (!Input::Get().typing) input.development = desk.development;
        if (frame_) {
            const XrTime time = frame_->predictedDisplayTime;
            // Time is counted from one display to the next: frames due at 100 ms and 111 ms give
            // 0.011 seconds. The first frame after a pause has none before it and counts as one
            // display period.
            input.seconds = Seconds(std::chrono::nanoseconds(
                before ? time - before->predictedDisplayTime : frame_->predictedDisplayPeriod));
            const Location head = session_.Locate(session_.headSpace(), time);
            head_ = head.pose.value_or(head_);
            input.headTracked = head.tracked;
            input.hands = controllers_.Read(time);
        } else {
            std::this_thread::sleep_for(kIdleFrame);
            input.seconds = Seconds(kIdleFrame);
        }
        input.head = head_;
        return input;
    }

    void Present(const Pose& origin) override {
        if (!frame_) return;
        std::vector<XrCompositionLayerProjectionView> drawn;
        if (frame_->shouldRender) drawn = DrawEyes(origin);
        // A frame that was begun has to be ended even when nothing was drawn, in which case the
        // list is empty.
        session_.EndFrame(frame_->predictedDisplayTime, drawn);
        // Without a new picture the window is neither copied to nor swapped.
        if (drawn.empty()) return;
        const glm::ivec2 size = window_.size();
        eyes_[0].picture().CopyToWindow(size.x, size.y);
        window_.Swap();
    }

private:
    // Nothing is drawn while the eyes' places are unknown: a wrong picture is worse than none.
    std::vector<XrCompositionLayerProjectionView> DrawEyes(const Pose& origin) {
        const XrViewLocateInfo info{.type = XR_TYPE_VIEW_LOCATE_INFO,
                                    .viewConfigurationType = kStereo,
                                    .displayTime = frame_->predictedDisplayTime,
                                    .space = session_.trackingSpace()};
        XrViewState state{XR_TYPE_VIEW_STATE};
        std::array<XrView, kEyeCount> views{{{XR_TYPE_VIEW}, {XR_TYPE_VIEW}}};
        uint32_t count = 0;
        Check(xrLocateViews(session_.handle(), &info, &state, views.size(), &count, views.data()),
              "locate the eyes");
        // Both flags are needed, as a pose with only one of them valid has undefined numbers in
        // its other half.
        if (!HasAll(state.viewStateFlags,
                    XR_VIEW_STATE_POSITION_VALID_BIT | XR_VIEW_STATE_ORIENTATION_VALID_BIT)) {
            return {};
        }
        renderer_.BeginFrame(origin.position);
        return {eyes_[0].Draw(renderer_, origin, views[0]),
                eyes_[1].Draw(renderer_, origin, views[1])};
    }

    // An Eye can be neither copied nor moved, so the braces build it in place inside eyes_.
    Eye MakeEye(size_t eye) const { return {session_.handle(), graphics_, system_.EyeSize(eye)}; }

    Window& window_;
    // The order of these members matters: those down to eyes_ are built from the ones above them,
    // and destruction in reverse order lets the eyes go before the session and the session before
    // the graphics binding.
    System system_;
    GraphicsBinding graphics_{system_};
    Session session_{system_, graphics_};
    Controllers controllers_{system_.instance(), session_};
    std::array<Eye, kEyeCount> eyes_{MakeEye(0), MakeEye(1)};
    Renderer renderer_;
    /// The frame that `Poll` has begun, if the session runs.
    std::optional<XrFrameState> frame_;
    /// Where the head was last seen.
    Pose head_ = InputFrame().head;
};

}  // namespace
}  // namespace openxr

// The result is never null, and a failure while connecting comes out as an exception.
std::unique_ptr<Headset> ConnectOpenXrHeadset(Window& window) {
    return std::make_unique<openxr::OpenXrHeadset>(window);
}

}  // namespace varnel
