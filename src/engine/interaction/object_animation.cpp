/*
 * Moves and turns an object in one joined tween, and shows its sling until that tween completes.
 */
#include "engine/interaction/object_animation.h"

#include "runtime/scene/motions.h"

namespace varnel {

REGISTER_TYPE(ObjectAnimation);

void ObjectAnimation::Play() {
    Tween move(*this);
    if (to) move.Join(MoveLocalTo(object(), *to, time));
    if (turnTo) move.Join(RotateLocalTo(object(), *turnTo, time));
    if (!sling) return;
    sling->SetActive(true);
    // The callback keeps its own reference, tested because the sling may be gone by then.
    move.OnComplete([held = sling] {
        if (held) held->SetActive(false);
    });
}

void ObjectAnimation::Validate() {
    if (!to && !turnTo) throw Error("an ObjectAnimation needs 'to' or 'turnTo'");
}

}  // namespace varnel
