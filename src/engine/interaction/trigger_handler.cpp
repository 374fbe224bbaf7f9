/*
 * Keeps one record in _data for a part or hand inside the triggers, however many of its colliders
 * touch them. OnTriggerEnter makes the record and offers it to TrySend, which raises EnteredEvent
 * if CheckIfEntered agrees; CheckForValidTrigger offers refused records again. OnTriggerExit drops
 * the record once no enabled collider is left in it, and raises ExitEvent only if the entry was
 * announced.
 */
#include "engine/interaction/trigger_handler.h"

namespace varnel {

using Helpers::TriggerEventHandler;

REGISTER_TYPE(TriggerEventHandler);
REGISTER_TYPE(TriggerHandler);

void TriggerHandler::OnCreate() {
    std::vector<Collider*> triggers{object().Find<Collider>()};
    if (_autoFetchTriggersInChildren) triggers = object().FindAll<Collider>(Hidden::Include);
    std::vector<const Object*> forwarding;
    for (Collider* trigger : triggers) {
        if (!trigger || !trigger->trigger) continue;
        if (Object& holder = trigger->object(); &holder != &object()) {
            // An object with several triggers is subscribed to once, or one contact would be
            // handled several times.
            if (std::ranges::count(forwarding, &holder) > 0) continue;
            forwarding.push_back(&holder);
            if (!holder.Find<TriggerEventHandler>()) holder.Add<TriggerEventHandler>();
            holder.Get<TriggerEventHandler>().TriggerEnter.Add(this,
                                                               &TriggerHandler::OnTriggerEnter);
            holder.Get<TriggerEventHandler>().TriggerExit.Add(this, &TriggerHandler::OnTriggerExit);
        }
        // Shapes are padded to three numbers so that one multiplier fits them all: a sphere of 0.5
        // is kept as (0.5, 0, 0), and SetColliderSize reads back its x.
        const vec3 size = trigger->sphere    ? vec3(*trigger->sphere, 0, 0)
                          : trigger->capsule ? vec3(*trigger->capsule, 0)
                                             : *trigger->box;
        _colliderInfo.push_back({trigger, size});
    }
}

TriggerHandler::TriggerInfo TriggerHandler::Whose(const Collider& collider) {
    if (auto* item = collider.object().FindInParents<BaseInteractable>()) {
        // A part's own trigger volumes give an empty record, which OnTriggerEnter ignores; its
        // solid colliders stand for it.
        return {.Item = collider.trigger ? nullptr : item};
    }
    return {.Hand = collider.object().FindInParents<HandController>()};
}

TriggerHandler::TriggerInfo* TriggerHandler::Find(const BaseInteractable* item,
                                                  const HandController* hand,
                                                  const Collider* collider) {
    if (!item && !hand) return nullptr;
    // Matching by collider as well lets an exit find the record that lists it, even if the
    // collider now belongs to another part or hand.
    const auto found = std::ranges::find_if(_data, [&](const TriggerInfo& record) {
        return (item && record.Item.get() == item) || (hand && record.Hand.get() == hand) ||
               (collider &&
                std::ranges::count(record.Colliders, collider, &Ref<Collider>::get) > 0);
    });
    return found == _data.end() ? nullptr : &*found;
}

void TriggerHandler::OnTriggerEnter(Collider& other) {
    TriggerInfo key = Whose(other);
    if (!enabled() || (!key.Item && !key.Hand)) return;
    if (TriggerInfo* record = Find(key.Item.get(), key.Hand.get())) {
        // A further collider of a known part or hand joins its record and announces nothing.
        if (std::ranges::count(record->Colliders, Ref(other)) == 0)
            record->Colliders.emplace_back(other);
        return;
    }
    key.Colliders = {other};
    _data.push_back(key);
    OnDataCreated(key);
    // The list holds a copy of key, and TrySend has to mark that copy.
    TrySend(Find(key.Item.get(), key.Hand.get()));
}

void TriggerHandler::OnTriggerExit(Collider& other) {
    const TriggerInfo key = Whose(other);
    TriggerInfo* record = Find(key.Item.get(), key.Hand.get(), &other);
    if (!record) return;
    std::erase(record->Colliders, Ref(other));
    // Colliders that were disabled or destroyed inside may still be listed, but do not hold the
    // record.
    if (std::ranges::any_of(record->Colliders, [](const auto& c) { return c && c->enabled(); }))
        return;
    // Copied because the erase leaves the pointer invalid. The handlers below then see a list
    // without this record.
    const TriggerInfo left = *record;
    _data.erase(_data.begin() + (record - _data.data()));
    OnDataDestroyed(left);
    if (left.SendEntered) ExitEvent({this, left.Item, left.Hand});
}

bool TriggerHandler::TrySend(TriggerInfo* record) {
    if (!record || record->SendEntered || (!record->Item && !record->Hand)) return false;
    if (!CheckIfEntered(*record)) return false;
    // Marked before the event, so that a handler that leads back here does not announce the entry
    // twice.
    record->SendEntered = true;
    EnteredEvent({this, record->Item, record->Hand});
    return true;
}

void TriggerHandler::CheckForValidTrigger(bool forceReset) {
    for (TriggerInfo& record : _data) {
        if (forceReset) record.SendEntered = false;
        // At most one entry is announced in a call. Returning at once also ends the loop before it
        // could go on over a list that a handler has changed.
        if (TrySend(&record)) return;
    }
}

bool TriggerHandler::HasEntered(const BaseInteractable* item, const HandController* hand,
                                const Collider* collider) {
    const TriggerInfo* record = Find(item, hand, collider);
    return record && record->SendEntered;
}

// Withdraws an announced entry whose condition no longer holds. The record stays, so it can be
// announced again later.
bool TriggerHandler::ForceExit(TriggerInfo* record) {
    if (!record || !record->SendEntered || CheckIfEntered(*record)) return false;
    record->SendEntered = false;
    ExitEvent({this, record->Item, record->Hand});
    return true;
}

void TriggerHandler::SetColliderSize(vec3 multiplier) {
    for (const auto& [collider, original] : _colliderInfo) {
        if (!collider) continue;
        // Scales the size recorded in OnCreate, so calls do not build up: 2 and then 1.5 gives 1.5
        // times the original.
        const vec3 size = multiplier * original;
        if (collider->box) collider->box = size;
        if (collider->sphere) collider->sphere = size.x;
        if (collider->capsule) collider->capsule = vec2(size);
    }
}

bool TriggerHandlerExtentions::HasEnteredAny(const std::vector<Ref<TriggerHandler>>& handlers,
                                             const BaseInteractable* item,
                                             const HandController* hand, const Collider* collider) {
    return std::ranges::any_of(handlers, [&](const Ref<TriggerHandler>& handler) {
        return handler && handler->HasEntered(item, hand, collider);
    });
}

}  // namespace varnel
