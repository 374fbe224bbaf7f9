/*
 * Controller input and grabs both end up as float parameters on the hand's animator. Grip and
 * trigger drive "Flex" and "Pinch", while a grab sets the parameter named after the part's grip
 * pose to 1 and a release sets it back to 0. If the part has a SnapAttach among its parents, the
 * model also moves below that attach point until the release returns it to the parent, local pose
 * and scale stored in OnCreate.
 */
#include "engine/interaction/hand_controller.h"

#include "engine/interaction/base_interactable.h"
#include "engine/interaction/snap_attach.h"
#include "runtime/multiplayer/net_view.h"

namespace varnel {

REGISTER_TYPE(HandController);

void HandController::SetGlobalScale(Object& object, vec3 scale) {
    // With a local scale of 1, scale() shows what the parents contribute. Below parents scaled by
    // 2, a wanted scale of 1 gives a local scale of 0.5. The lower bound avoids a division by
    // zero.
    object.SetLocalScale(vec3(1));
    object.SetLocalScale(scale / glm::max(object.scale(), 1e-6F));
}

void HandController::OnCreate() {
    const NetView* netView = object().FindInParents<NetView>();
    // With a NetView that is not ours, nothing is stored or subscribed, so local input does not
    // move that hand.
    if (netView && !netView->IsMine()) return;
    // Must be read before the first grab moves the model to another parent.
    orgScale = handGfxContainer->scale();
    orgHandPose = handGfxContainer->localPose();
    orgHandGfxParent = handGfxContainer->parent();
    handInteractor->Ungrabbed.Add(this, &HandController::OnUngrab);
    handInteractor->Grabbed.Add(this, &HandController::OnGrab);
    animator = object().FindInChildren<Animator>();

    ControllerActions& actions = Input::Get().actions(SideOf(HandType));
    actions.GripPerformed.Add(this, [this](float grip) { Animate("Flex", grip); });
    actions.GripCancelled.Add(this, [this] { Animate("Flex", 0); });
    actions.TriggerPerformed.Add(this, [this](float trigger) { Animate("Pinch", trigger); });
    for (Collider* finger : handGfxContainer->FindAll<Collider>()) {
        if (finger->shape() != Collider::Shape::Capsule) continue;
        finger->SetEnabled(EnableFingerColliders);
        finger->trigger = true;
    }
}

void HandController::Animate(std::string_view parameter, float value) {
    if (animator) animator->SetFloat(parameter, value);
}

void HandController::OnGrab(Interactable& interactable) {
    if (const auto* attach = interactable.object().FindInParents<SnapAttach>()) {
        PutModelBelow(attach->PointFor(HandType), vec3(1));
    }
    SetPose(interactable, 1);
}

void HandController::OnUngrab(Interactable& interactable) {
    PutModelBelow(*orgHandGfxParent, orgScale);
    SetPose(interactable, 0);
}

void HandController::PutModelBelow(Object& parent, vec3 scale) {
    handGfxContainer->SetParent(&parent);
    handGfxContainer->SetLocalPose(orgHandPose);
    SetGlobalScale(*handGfxContainer, scale);
}

void HandController::SetPose(const Interactable& interactable, float value) {
    if (const auto* part = interactable.object().Find<BaseInteractable>()) {
        Animate(ParameterOf(part->GrabHandAnim()), value);
    }
}

}  // namespace varnel
