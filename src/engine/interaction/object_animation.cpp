#include "engine/interaction/object_animation.h"

#include "runtime/scene/motions.h"

namespace varnel {

REGISTER_TYPE(ObjectAnimation);

void ObjectAnimation::Play() {
    if (to) Tween(*this, MoveLocalTo(object(), *to, time));
    if (turnTo) Tween(*this, RotateLocalTo(object(), *turnTo, time));
}

void ObjectAnimation::Validate() {
    if (!to && !turnTo) throw Error("an ObjectAnimation needs 'to' or 'turnTo'");
}

}  // namespace varnel
