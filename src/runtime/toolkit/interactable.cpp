#include "runtime/toolkit/interactable.h"

#include "runtime/core/clock.h"
#include "runtime/physics/physics.h"
#include "runtime/scene/motions.h"
#include "runtime/toolkit/footing.h"
#include "runtime/toolkit/snap_zone.h"
#include "runtime/toolkit/tracked_rig.h"

namespace varnel {
namespace {

constexpr float kGlideTime = 0.3F;
// What a hand reaches, measured from the floor that the user stands on.
constexpr float kLowestReach = -0.6F;
constexpr float kHighestReach = 2.2F;
constexpr float kWatchInterval = 1;

// Boxes fitted round neighbouring parts overlap where those touch, and round curved parts they
// overlap a good deal more; a part is in another when the middle of either is in the other.
bool Interpenetrate(const Collider& a, const Collider& b) {
    const auto contains = [](const Collider& outer, const Collider& inner) {
        const vec3 middle = inner.pose().position;
        return outer.DistanceTo(middle) < 1e-5F;
    };
    return contains(a, b) || contains(b, a);
}

}  // namespace

REGISTER_TYPE(ObjectRelations);
REGISTER_TYPE(Interactable);

Interactable* Interactable::Of(const Collider& collider) {
    return collider.object().FindInParents<Interactable>();
}

void Interactable::Validate() {
    if (!meshContainer) meshContainer = object();
    if (!object().Find<RigidBody>()) object().Add<RigidBody>();
}

void Interactable::OnEnable() {
    Listed::OnEnable();
    if (stand && !leftAt_) stand->SetActive(true);
    Shown();
}

void Interactable::OnDisable() {
    Listed::OnDisable();
    Release();
    if (stand && !object().active()) stand->SetActive(false);
}

void Interactable::Grab(Interactor& hand) {
    const bool fromOtherHand = grabbed();
    Release();
    watch_.Cancel();
    // A step may have moved it since the user last had it; then that is its new start.
    const bool asLeft = leftAt_ && (falls || glm::distance(*leftAt_, object().position()) < 1e-3F);
    if (!fromOtherHand && !asLeft) start_ = object().pose();

    Pose grip = hand.object().pose();
    if (orientationHandles) {
        for (const auto& [interactor, handle] : orientationHandles->relations) {
            if (interactor.get() == &hand.object() && handle) grip = handle->pose();
        }
    }
    inHand_ = grip.Inverse() * object().pose();
    holder_ = hand;
    hand.held_ = this;
    SetFalling(false);
    hand.Grabbed(*this);
    Grabbed(hand);
}

void Interactable::Release() {
    if (!holder_) return;
    Interactor& hand = *holder_;
    holder_ = nullptr;
    hand.held_ = nullptr;
    leftAt_ = object().position();
    hand.Ungrabbed(*this);
    Ungrabbed(hand);
}

void Interactable::Ungrab() {
    if (!holder_) return;
    Release();
    if (!running() || !followsHand) return;
    if (SnapZone* zone = SnapZone::ThatWouldTake(*this)) return zone->Snap(*this);
    // Two parts cannot share one place, so one let go inside a part that is in place goes back.
    if (goesBack || (!falls && InsideFixedPart())) {
        GlideTo(start_);
        return;
    }
    SetFalling(falls);
    watch_ = ReturnWhenLost();
}

void Interactable::SetInOtherHands(bool taken) {
    inOtherHands_ = taken;
    if (!taken) return;
    watch_.Cancel();
    Release();
}

void Interactable::SetFalling(bool falling) {
    if (auto* body = object().Find<RigidBody>()) body->kinematic = !falling;
}

Tween& Interactable::GlideTo(const Pose& pose) {
    watch_.Cancel();
    SetFalling(false);
    glide_.Kill();
    glide_ = Tween(*this, PoseTo(object(), pose, kGlideTime));
    return glide_;
}

std::vector<Collider*> Interactable::colliders() const {
    std::vector<Collider*> own = object().FindAll<Collider>();
    std::erase_if(own,
                  [this](Collider* c) { return !c->running() || c->trigger || Of(*c) != this; });
    return own;
}

Bounds Interactable::bounds() const {
    Bounds bounds;
    for (const Collider* collider : colliders()) bounds.Include(collider->bounds());
    return bounds.empty() ? Bounds{object().position(), object().position()} : bounds;
}

bool Interactable::OutOfReach(bool justLetGo) const {
    const TrackedRig* rig = TrackedRig::Local();
    if (!rig) return false;
    const Bounds box = bounds();
    const float floor = rig->feet().y;
    if (box.max.y < floor + kLowestReach || box.min.y > floor + kHighestReach) return true;
    if (!justLetGo) return false;
    // A hand passes through walls and decks, and may leave the part behind one.
    const vec3 eye = rig->head->position();
    const vec3 toPart = box.center() - eye;
    const auto isStructure = [](const Collider& c) { return !c.trigger && !c.body(); };
    return Physics::Get()
        .Raycast({eye, glm::normalize(toPart)}, glm::length(toPart), isStructure)
        .has_value();
}

bool Interactable::InsideFixedPart() const {
    for (const Collider* own : colliders()) {
        const Bounds box = own->bounds();
        const auto fixedPart = [this](const Collider& other) {
            const Interactable* part = Of(other);
            return part && part != this && IsFixed(other);
        };
        const float radius = glm::length(box.size()) / 2;
        for (const Collider* other : Physics::Get().Near(box.center(), radius, fixedPart)) {
            if (Interpenetrate(*own, *other)) return true;
        }
    }
    return false;
}

// It keeps watching, since a step may take the user to another level.
Task Interactable::ReturnWhenLost() {
    for (bool first = true; running() && grabAllowed; first = false) {
        if (!falls && glm::distance(*leftAt_, object().position()) > 1e-3F) co_return;
        if (OutOfReach(first)) {
            GlideTo(start_);
            co_return;
        }
        co_await Delay(kWatchInterval);
    }
}

void Interactable::OnLateUpdate() {
    if (holder_ && followsHand) object().SetPose(holder_->object().pose() * inHand_);
}

}  // namespace varnel
