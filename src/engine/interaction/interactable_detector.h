#pragma once

#include <vector>

#include "engine/interaction/base_interactable.h"

namespace varnel {

/// Detects an expected part within its trigger volume, until shortly after that has left.
class InteractableDetector : public Component {
public:
    /// What has been detected, and whether this is a good place for it.
    struct ItemDetectedArgs {
        Ref<BaseInteractable> DetectedItem;
        bool GoodLocation;
    };

    Event<InteractableDetector&, const ItemDetectedArgs&> ItemDetectedEvent;
    FIELD(Ref<BaseInteractable>, _itemToDetect);
    FIELD(bool, _goodZone, true);
    /// Used in place of the single part with `_detectMultipleItems`.
    FIELD(std::vector<Ref<BaseInteractable>>, _itemsToDetect);
    FIELD(bool, _detectMultipleItems, false);
    FIELD(bool, _itemMustBeGrabbed, false);

    const Ref<BaseInteractable>& DetectedItem() const { return _detectedItem; }
    bool ItemMustBeGrabbed() const { return _itemMustBeGrabbed; }
    void ItemMustBeGrabbed(bool must) { _itemMustBeGrabbed = must; }
    void SetItemToDetect(const Ref<BaseInteractable>& item);
    void SetItemsToDetect(std::vector<Ref<BaseInteractable>> items);
    void AddToItemsToDetect(const Ref<BaseInteractable>& item);
    void ClearItemsToDetect();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

protected:
    void OnUpdate() override;
    void OnDisable() override { Drop(); }

private:
    void Drop();

    Ref<BaseInteractable> _detectedItem;
    Ref<Collider> _colliderInTrigger;
    float _detachTimer = 0;
};

}  // namespace varnel
