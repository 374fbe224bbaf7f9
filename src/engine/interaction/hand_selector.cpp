/*
 * All models start hidden, then one left and one right model with the same index are shown.
 * Switching hides the worn pair, records the new one and hands each new model's animator and
 * fingertip collider to the components above it. The menu button does this with the next index,
 * but only while ChangeHands is set.
 */
#include "engine/interaction/hand_selector.h"

#include "engine/interaction/hand_controller.h"
#include "engine/objects.h"

namespace varnel {
namespace {

void Wear(Object& model) {
    model.SetActive(true);
    auto* animator = model.FindInChildren<Animator>();
    if (auto* animation = model.FindInParents<HandAnimation>()) animation->animator = animator;
    // The hand must curl this model's fingers, and press buttons with them.
    if (auto* controller = model.FindInParents<HandController>()) {
        controller->animator = animator;
        if (auto* tip = model.FindInChildren<Collider>())
            controller->handInteractor->fingertip = tip;
    }
}

}  // namespace

REGISTER_TYPE(HandAnimation);
REGISTER_TYPE(HandSelector);

void HandSelector::OnStart() {
    LeftHandModels = ChildrenOf(LeftHandGfxContainer);
    RightHandModels = ChildrenOf(RightHandGfxContainer);
    Hide(LeftHandModels);
    Hide(RightHandModels);
    ChangeHandModels(_selectedHandGFX);
    Input::Get().actions(Side::Right).PrimaryPerformed.Add(this, &HandSelector::OnMenuButton);
}

void HandSelector::ChangeHandModels(int childIndex) {
    // An index past the left list wraps to 0. With three left and two right models, 3 shows pair
    // 0, but 2 has no right partner and throws.
    const int index = childIndex < std::ssize(LeftHandModels) ? childIndex : 0;
    if (index < 0 || index >= std::min(std::ssize(LeftHandModels), std::ssize(RightHandModels))) {
        // Thrown before anything changes, so the pair worn so far stays visible. Empty lists and
        // negative indices end here too.
        throw Error("'{}' has no pair of hand models {}", object().name(), index);
    }
    // Nothing is worn yet on the first call, from OnStart.
    if (activatedLeftModel) Hide({activatedLeftModel, activatedRightModel});
    _selectedHandGFX = index;
    activatedLeftModel = LeftHandModels[index];
    activatedRightModel = RightHandModels[index];
    Wear(*activatedLeftModel);
    Wear(*activatedRightModel);
}

void HandSelector::OnMenuButton() {
    if (ChangeHands) ChangeHandModels(_selectedHandGFX + 1);
}

}  // namespace varnel
