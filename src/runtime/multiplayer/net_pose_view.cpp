#include "runtime/multiplayer/net_pose_view.h"

#include "runtime/core/clock.h"

namespace varnel {
namespace {

// The time between two poses and then as much again, so that a lost one leaves no halt.
constexpr float kEaseTime = 0.1F;

}  // namespace

REGISTER_TYPE(NetPoseView);

void NetPoseView::Validate() {
    // A new owner goes on from where the last one left it.
    object().Get<NetView>().OwnerChanged.Add(this, &NetPoseView::Arrive);
}

NetValues NetPoseView::WriteState() const {
    return {object().position(), object().rotation()};
}

void NetPoseView::ReadState(const NetValues& state) {
    move_ = {object().pose(), {ValueAt<vec3>(state, 0), ValueAt<quat>(state, 1)}};
    if (!running()) Arrive();
}

void NetPoseView::OnUpdate() {
    if (!move_) return;
    move_->done += FrameTime() / kEaseTime;
    if (move_->done >= 1) return Arrive();
    object().SetPose(Mix(move_->from, move_->to, move_->done));
}

void NetPoseView::Arrive() {
    if (move_) object().SetPose(std::exchange(move_, std::nullopt)->to);
}

}  // namespace varnel
