#pragma once

#include <vector>

#include "engine/interaction/base_interactable.h"
#include "engine/interaction/hand_controller.h"

namespace varnel {

namespace Helpers {

/// Passes on what the trigger volumes of its object report.
class TriggerEventHandler : public Component {
public:
    using TriggerEvent = ListenerList<Collider&>;

    TriggerEvent TriggerEnter;
    TriggerEvent TriggerExit;
    TriggerEvent TriggerStay;

    void OnTriggerEnter(Collider& other) override { TriggerEnter(other); }
    void OnTriggerStay(Collider& other) override { TriggerStay(other); }
    void OnTriggerExit(Collider& other) override { TriggerExit(other); }
};

}  // namespace Helpers

/// Keeps a record of each part and hand within its trigger volumes, and reports when one has
/// entered, by a test that subclasses refine, and when it has left.
class TriggerHandler : public Component {
public:
    /// Who has entered or left: a part, or else a hand.
    struct Arguments {
        varnel::TriggerHandler* TriggerHandler;
        Ref<BaseInteractable> Item;
        Ref<HandController> Hand;
    };

    FIELD(vec3, _scaleFactor, 1.0F);
    FIELD(bool, _autoFetchTriggersInChildren, false);
    FIELD(Event<const Arguments&>, EnteredEvent);
    FIELD(Event<const Arguments&>, ExitEvent);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Reports the first record that has come to count as entered; with `forceReset`, anew.
    void CheckForValidTrigger(bool forceReset);
    void SendEnteredEventIfPossible(BaseInteractable& item) { TrySend(Find(&item, nullptr)); }
    void SendEnteredEventIfPossible(HandController& hand) { TrySend(Find(nullptr, &hand)); }
    bool HasEntered(const BaseInteractable* item, const HandController* hand,
                    const Collider* collider);
    /// Reports an exit, and keeps the record, when it no longer passes the test.
    bool ForceExitIfNotEnterable(BaseInteractable& item) { return ForceExit(Find(&item, nullptr)); }
    bool ForceExitIfNotEnterable(HandController& hand) { return ForceExit(Find(nullptr, &hand)); }

    void ScaleColliders() { SetColliderSize(_scaleFactor); }
    void RestoreOriginalColliderSize() { SetColliderSize(vec3(1)); }
    void SetColliderSize(vec3 multiplier);
    /// Drops every record, without events.
    void ClearColliders() { _data.clear(); }

protected:
    /// A part or a hand, with those of its colliders that are inside.
    struct TriggerInfo {
        Ref<BaseInteractable> Item;
        Ref<HandController> Hand;
        std::vector<Ref<Collider>> Colliders;
        bool SendEntered = false;
    };

    void OnCreate() override;
    virtual void OnDataCreated(const TriggerInfo& /*record*/) {}
    virtual void OnDataDestroyed(const TriggerInfo& /*record*/) {}
    virtual bool CheckIfEntered(const TriggerInfo& /*record*/) { return true; }

private:
    struct ColliderInfo {
        Ref<varnel::Collider> Collider;
        /// A box's size, a sphere's radius, or a capsule's radius and length.
        vec3 OriginalSize;
    };

    static TriggerInfo Whose(const Collider& collider);
    TriggerInfo* Find(const BaseInteractable* item, const HandController* hand,
                      const Collider* collider = nullptr);
    bool TrySend(TriggerInfo* record);
    bool ForceExit(TriggerInfo* record);

    std::vector<TriggerInfo> _data;
    std::vector<ColliderInfo> _colliderInfo;
};

namespace TriggerHandlerExtentions {

bool HasEnteredAny(const std::vector<Ref<TriggerHandler>>& handlers, const BaseInteractable* item,
                   const HandController* hand, const Collider* collider);

}  // namespace TriggerHandlerExtentions

}  // namespace varnel
