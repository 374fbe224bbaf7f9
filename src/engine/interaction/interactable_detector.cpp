/*
 * Trigger callbacks look for an accepted part and remember it with the collider that brought it
 * in. While that collider stays inside, each callback resets a timer that OnUpdate advances; once
 * the timer reaches kDetachTime, the part is forgotten and another can be detected.
 */
#include "engine/interaction/interactable_detector.h"

#include "runtime/core/clock.h"

namespace varnel {
namespace {

constexpr float kDetachTime = 0.3F;

}  // namespace

REGISTER_TYPE(InteractableDetector);

void InteractableDetector::SetItemToDetect(const Ref<BaseInteractable>& item) {
    _detectMultipleItems = false;
    _itemToDetect = item;
}

void InteractableDetector::SetItemsToDetect(std::vector<Ref<BaseInteractable>> items) {
    _detectMultipleItems = true;
    _itemsToDetect = std::move(items);
}

void InteractableDetector::AddToItemsToDetect(const Ref<BaseInteractable>& item) {
    _detectMultipleItems = true;
    _itemsToDetect.push_back(item);
}

void InteractableDetector::ClearItemsToDetect() {
    _detectMultipleItems = false;
    _itemsToDetect.clear();
}

void InteractableDetector::OnTriggerEnter(Collider& other) {
    const Ref item = other.object().FindInParents<BaseInteractable>();
    // One part is held at a time, so the event is raised once per detection and not again on each
    // stay callback.
    if (_detectedItem || !item || !running()) return;
    if (_detectMultipleItems ? std::ranges::count(_itemsToDetect, item) == 0
                             : item != _itemToDetect)
        return;
    if (_itemMustBeGrabbed && !item->interactableObj->grabbed()) return;
    // Stored before the event, so listeners already see the part through DetectedItem().
    _detectedItem = item;
    _colliderInTrigger = other;
    _detachTimer = 0;
    ItemDetectedEvent(*this, {item, _goodZone});
    log::Info("valid Object Entered!");
    log::Info("{} Interactable Object Entered", _detectMultipleItems ? "multiple" : "Single");
}

void InteractableDetector::OnTriggerStay(Collider& other) {
    // Tries again on every stay, so a part that is only grabbed once inside, or that waited while
    // another was held, is still detected.
    OnTriggerEnter(other);
    // Other colliders, even of the same part, do not keep the detection alive.
    if (_colliderInTrigger.get() == &other) _detachTimer = 0;
}

void InteractableDetector::OnUpdate() {
    if (_detectedItem && (_detachTimer += FrameTime()) >= kDetachTime) Drop();
}

void InteractableDetector::Drop() {
    _detectedItem = nullptr;
    _colliderInTrigger = nullptr;
    _detachTimer = 0;
}

}  // namespace varnel
