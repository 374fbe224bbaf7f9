/*
 * Each update gathers the touchable parts near the hand, raises touch events for what changed, and
 * then turns a change of the grip into a grab or a release. The part does the grabbing and sets or
 * clears held_ here, so that both sides of the hold change together.
 */
#include "runtime/toolkit/interactor.h"

#include "runtime/physics/physics.h"
#include "runtime/toolkit/interactable.h"

namespace varnel {

REGISTER_TYPE(Interactor);

Interactor* Interactor::OnSide(Side side) {
    const auto found = std::ranges::find(Running(), side, &Interactor::side);
    return found == Running().end() ? nullptr : *found;
}

const Interactor* Interactor::Owning(const Collider& collider) {
    for (const Interactor* hand : Running()) {
        if (hand->fingertip.get() == &collider) return hand;
        // Whatever lies below the parent of the hand's object counts as the hand; without a
        // parent, only the fingertip does.
        const Object* model = hand->object().parent();
        for (const Object* at = &collider.object(); model && at; at = at->parent()) {
            if (at == model) return hand;
        }
    }
    return nullptr;
}

void Interactor::Ungrab() {
    if (held_) held_->Ungrab();
}

std::vector<Ref<Interactable>> Interactor::WithinReach() const {
    const vec3 point = object().position();
    std::vector<Collider*> colliders = Physics::Get().Near(point, kReach);
    // Sorting by collider puts a part with several at the place of its nearest one; its later
    // colliders are skipped as duplicates.
    std::ranges::stable_sort(colliders, {}, [&](Collider* c) { return c->DistanceTo(point); });
    std::vector<Ref<Interactable>> parts;
    for (const Collider* collider : colliders) {
        const Ref part = Interactable::Of(*collider);
        if (part && part->touchable() && std::ranges::count(parts, part) == 0)
            parts.push_back(part);
    }
    return parts;
}

void Interactor::Touch(std::vector<Ref<Interactable>> parts) {
    // A hand that slides off a handle is still on it for as long as it holds it.
    if (held_ && std::ranges::count(parts, held_) == 0) parts.push_back(held_);
    // The two lists are compared both ways, so a part in both raises nothing. An old entry may
    // have become empty since.
    const auto before = std::exchange(touched_, parts);
    for (const Ref<Interactable>& part : before) {
        if (part && std::ranges::count(parts, part) == 0) part->Untouched(*this);
    }
    for (const Ref<Interactable>& part : parts) {
        if (std::ranges::count(before, part) == 0) part->Touched(*this);
    }
}

void Interactor::OnUpdate() {
    const std::vector<Ref<Interactable>> near = WithinReach();
    Touch(near);
    const auto change = grip_.Update(Input::Get().frame().hand(side).grip);
    if (change == AnalogSwitch::Change::Released) Ungrab();
    // Only the moment of closing grabs: a hand that is already closed when it reaches a part does
    // not take it.
    if (change != AnalogSwitch::Change::Pressed) return;
    const auto nearest =
        std::ranges::find_if(near, [](const auto& part) { return part->grabbable(); });
    if (nearest != near.end()) (*nearest)->Grab(*this);
}

void Interactor::OnDisable() {
    Listed::OnDisable();
    // Unlike Ungrab, this tries no snap zone and starts no glide or fall. It also clears held_,
    // which Touch would otherwise add back to the empty list.
    if (held_) held_->Release();
    Touch({});
}

}  // namespace varnel
