/*
 * Remembers which hand has grabbed the part, and ends the grab once the interactor is farther than
 * grabDistance from that hand's point.
 */
#include "engine/interaction/snap_attach.h"

#include "engine/interaction/hand_controller.h"

namespace varnel {

REGISTER_TYPE(SnapAttach);

Object& SnapAttach::PointFor(HandType hand) const {
    // Whatever is not the right hand gets the left point, so OnUpdate rules out None first.
    return hand == HandType::RightHand ? *SnapAttachTransform_RightHand
                                       : *SnapAttachTransform_LeftHand;
}

void SnapAttach::OnCreate() {
    interactable = object().GetInChildren<Interactable>();
    interactable->Grabbed.Add(this, [this](Interactor& interactor) {
        const auto* handController = interactor.object().FindInParents<HandController>();
        hand_ = handController ? handController->HandType : HandType::None;
    });
}

void SnapAttach::OnUpdate() {
    Interactor* interactor = interactable->holder();
    // A grab without a HandController above it is not ended by distance.
    if (!interactor || hand_ == HandType::None) return;
    if (glm::distance(PointFor(hand_).position(), interactor->object().position()) > grabDistance) {
        interactor->Ungrab();
    }
}

}  // namespace varnel
