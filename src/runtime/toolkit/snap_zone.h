#pragma once

#include <string>
#include <vector>

#include "runtime/toolkit/interactable.h"

namespace varnel {

/// The place where a part belongs. It takes a fitting part that is let go within its trigger
/// colliders, and eases it to its own object's pose.
class SnapZone : public Listed<SnapZone> {
public:
    /// The nearest zone that would take the part if it were let go now, or null.
    static SnapZone* ThatWouldTake(const Interactable& part);

    /// The kind of part that it takes.
    FIELD(std::string, accepts);
    /// When not empty, it takes these parts and no other of their kind.
    FIELD(std::vector<Ref<Interactable>>, only);
    /// The marks of the seat, which brighten while letting go would snap.
    FIELD(std::vector<Ref<Object>>, ghost);

    FIELD(Event<Object&>, Entered);
    FIELD(Event<Object&>, Exited);
    /// Raised when the part has come to rest in its seat.
    FIELD(Event<Object&>, Snapped);
    FIELD(Event<Object&>, Unsnapped);

    bool Accepts(const Interactable& part) const;
    /// Whether it has a volume switched on and no part in it.
    bool open() const;
    /// The part that it holds; empty when there is none.
    Ref<Object> snappedObject() const { return seated_ ? Ref<Object>(part_) : Ref<Object>(); }

    void Snap(Interactable& part);
    /// Lets go of its part, which stays where it is.
    void Unsnap();
    SCENE_ACTION(Unsnap);

    void Validate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    int CollidersInside(const Interactable& part) const;
    void Brighten(bool bright);

    /// An entry for each meeting of a fitting part's collider with one of the zone's.
    std::vector<Ref<Collider>> inside_;
    Ref<Interactable> part_;
    Subscription takenOut_;
    bool seated_ = false;
    bool bright_ = false;
};

}  // namespace varnel
