#include "net/player.h"

#include "runtime/toolkit/tracked_rig.h"

namespace varnel {
namespace {

// From between the eyes, and from there to a right hand that hangs at rest.
constexpr vec3 kNeck{0, -0.13F, 0.09F};
constexpr vec3 kRestingHand{0.25F, -0.55F, -0.08F};
constexpr float kRestingPitch = -60;

}  // namespace

REGISTER_TYPE(Player);

// A scene that has just been loaded is drawn before anything in it is updated, and the user would
// see their own avatar's head and gloves from inside.
void Player::OnCreate() {
    netView = object().FindInParents<NetView>();
    if (netView->IsMine()) HideOwnParts();
}

void Player::OnStart() {
    rig = object().FindInParents<XR>();
    const auto& tracking = rig->object().GetInChildren<TrackedRig>(Hidden::Include);
    headRig = tracking.head;
    leftHandRig = tracking.leftPalm;
    rightHandRig = tracking.rightPalm;
}

void Player::OnUpdate() {
    if (!netView->IsMine()) return;
    HideOwnParts();
    head->SetPose(headRig->pose());
    neck->SetPose({headRig->pose() * kNeck, Euler({0, Heading(headRig->rotation()), 0})});
    leftHand->SetPose(HandPose(*leftHandRig, -1));
    rightHand->SetPose(HandPose(*rightHandRig, 1));
}

void Player::HideOwnParts() {
    for (const Ref<Object>& part : {head, leftHand, rightHand}) part->SetActive(false);
}

// A hand that has never been tracked, as the second one at a desk, would lie on the floor.
Pose Player::HandPose(const Object& tracked, float side) const {
    if (tracked.active()) return tracked.pose();
    return neck->pose() * Pose{kRestingHand * vec3(side, 1, 1), Euler({kRestingPitch, 0, 0})};
}

}  // namespace varnel
