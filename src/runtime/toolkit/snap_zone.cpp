/*
 * Keeps a list of the accepted colliders inside its trigger and seats a part that is let go there.
 * The part asks ThatWouldTake for a zone and calls Snap, which reserves the zone at once but
 * reports the part only when its glide ends. The next grab of the seated part empties the zone
 * through Unsnap. The same query, asked in each late update for held parts, decides which ghost is
 * bright.
 */
#include "runtime/toolkit/snap_zone.h"

#include "runtime/render/mesh_renderer.h"

namespace varnel {
namespace {

// A tint above one, which turns the ghost lighter and more solid.
constexpr Color kBrightGhost{2.2F, 1.15F, 1.3F, 1.7F};

}  // namespace

REGISTER_TYPE(SnapZone);

SnapZone* SnapZone::ThatWouldTake(const Interactable& part) {
    SnapZone* nearest = nullptr;
    const auto distance = [&](const SnapZone* zone) {
        return glm::distance(zone->object().position(), part.object().position());
    };
    for (SnapZone* zone : Running()) {
        if (zone->CollidersInside(part) == 0 || !zone->Accepts(part) || !zone->open()) continue;
        // The strict comparison lets the earlier zone win when two are equally far.
        if (!nearest || distance(zone) < distance(nearest)) nearest = zone;
    }
    return nearest;
}

bool SnapZone::Accepts(const Interactable& part) const {
    // Once `only` has entries, the part's kind no longer matters.
    if (only.empty()) return part.kind == accepts;
    return std::ranges::count(only, &part, &Ref<Interactable>::get) > 0;
}

bool SnapZone::open() const {
    // A part still gliding in already closes the zone, as part_ is set before the glide starts.
    return running() && !part_ &&
           std::ranges::any_of(object().FindAll<Collider>(), &Collider::running);
}

void SnapZone::Snap(Interactable& part) {
    Unsnap();
    part_ = part;
    Brighten(false);
    part.GlideTo(object().pose()).OnComplete([self = Ref(this), &part] {
        // By the end of the glide the zone may be gone or no longer hold this part; then nothing
        // is seated.
        if (!self || self->part_.get() != &part) return;
        self->seated_ = true;
        // Subscribing this late is enough, since a gliding part cannot be grabbed.
        self->takenOut_ = part.Grabbed.Once(self.get(), &SnapZone::Unsnap);
        if (part.stand) part.stand->SetActive(false);
        self->Snapped(part.object());
    });
}

void SnapZone::Unsnap() {
    // Read before the fields are cleared. The event comes last, so that its handlers find the zone
    // empty.
    const Ref<Object> part = snappedObject();
    part_ = nullptr;
    seated_ = false;
    takenOut_.Remove();
    if (part) Unsnapped(*part);
}

void SnapZone::Validate() {
    if (accepts.empty() && only.empty()) throw Error("a SnapZone needs 'accepts' or 'only'");
    const auto volumes = object().FindAll<Collider>(Hidden::Include);
    if (std::ranges::none_of(volumes, &Collider::trigger))
        throw Error("a SnapZone needs a trigger");
}

int SnapZone::CollidersInside(const Interactable& part) const {
    return static_cast<int>(std::ranges::count_if(inside_, [&](const Ref<Collider>& collider) {
        return collider && Interactable::Of(*collider) == &part;
    }));
}

void SnapZone::OnTriggerEnter(Collider& other) {
    Interactable* part = Interactable::Of(other);
    if (other.trigger || !part || !Accepts(*part)) return;
    inside_.emplace_back(other);
    // A part with three colliders raises Entered with the first one in, and Exited when the last
    // one is out.
    if (CollidersInside(*part) == 1) Entered(part->object());
}

void SnapZone::OnTriggerExit(Collider& other) {
    // Looking in the list instead of asking Accepts again removes a collider even if its part
    // would no longer be accepted.
    const auto entry = std::ranges::find(inside_, Ref(other));
    if (entry == inside_.end()) return;
    inside_.erase(entry);
    Interactable* part = Interactable::Of(other);
    if (part && CollidersInside(*part) == 0) Exited(part->object());
}

void SnapZone::OnLateUpdate() {
    Brighten(std::ranges::any_of(Interactor::Running(), [this](const Interactor* hand) {
        return hand->held() && ThatWouldTake(*hand->held()) == this;
    }));
}

void SnapZone::OnDisable() {
    Listed::OnDisable();
    // The list outlasts switching off the component alone, but not its object becoming inactive.
    if (!object().active()) inside_.clear();
    Brighten(false);
}

void SnapZone::Brighten(bool bright) {
    // Materials are touched only when the state changes, although this is called in every late
    // update.
    if (std::exchange(bright_, bright) == bright) return;
    for (const Ref<Object>& mark : ghost) {
        if (!mark) continue;
        for (MeshRenderer* renderer : mark->FindAll<MeshRenderer>()) {
            renderer->material().SetColor(ColorProperty::_Color, bright ? kBrightGhost : Color(1));
        }
    }
}

}  // namespace varnel
