/*
 * Small components that set up or steer their own object: a delayed switch, the ties between hands
 * and handles, a follower and a single rig.
 */
#include "engine/interaction/rig_helpers.h"

#include "engine/interaction/player_rig.h"
#include "runtime/core/clock.h"
#include "runtime/scene/singleton.h"
#include "runtime/toolkit/boolean_action.h"

namespace varnel {

REGISTER_TYPE(BooleanActionActivator);
REGISTER_TYPE(FillOrientationHandles);
REGISTER_TYPE(FollowTransforms);
REGISTER_TYPE(XR_Rig);

Task BooleanActionActivator::Activate() {
    const Ref action = object().Get<BooleanAction>();
    // Delay takes seconds, and 1000.0 keeps the fraction: 2500 becomes 2.5.
    co_await Delay(delay / 1000.0);
    action->Receive(true);
}

void FillOrientationHandles::OnCreate() {
    const PlayerRig* rig = PlayerRig::Local();
    // The rig is looked up just this once, so it must be recorded before this object is created.
    if (!rig) return;
    object().Get<ObjectRelations>().relations = {
        {rig->GetInteractor(HandType::LeftHand), LeftOrientationHandle},
        {rig->GetInteractor(HandType::RightHand), RightOrientationHandle}};
}

void FollowTransforms::OnUpdate() {
    if (followRotation) object().SetRotation(FollowThis->rotation());
    if (followPosition) object().SetPosition(FollowThis->position());
}

void XR_Rig::OnCreate() {
    BecomeSingleton(*this, instance);
}

}  // namespace varnel
