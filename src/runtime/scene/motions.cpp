/*
 * Builds motions that carry one property of an object from its value at the start to a target.
 * Each public function picks a getter, a setter and a blend for Change, which returns the duration
 * with a closure in two stages: the outer call reads the starting value, and the function it
 * returns writes the blended value for a given progress.
 */
#include "runtime/scene/motions.h"

namespace varnel {
namespace {

// `blend(from, current, t)` gives the value for the progress `t`.
template <class Get, class Set, class Blend>
Motion Change(const Ref<Object>& given, Get get, Set set, float duration, Blend blend) {
    // The motion keeps a reference made from the object itself, so `given` must refer to one by
    // now.
    const Ref<Object> object = *given;
    return {duration, [=]() -> Motion::Apply {
                if (!object) return [](float) {};
                // `from` is read when the motion begins, not when it is made, so changes to the
                // object in between count.
                return [=, from = ((*object).*get)()](float t) {
                    // Tested again at each step, as the object may be destroyed while the motion
                    // runs.
                    if (object) ((*object).*set)(blend(from, ((*object).*get)(), t));
                };
            }};
}

auto Toward(vec3 to) {
    return [to](vec3 from, vec3, float t) { return glm::mix(from, to, t); };
}

auto Toward(Axis axis, float to) {
    return [=](vec3 from, vec3 current, float t) {
        // The other two components come from the current value, so something else can change them
        // meanwhile. From 2 to 6 at `t` 0.25, this one becomes 3.
        current[axis] = glm::mix(from[axis], to, t);
        return current;
    };
}

auto Toward(quat to) {
    return [to](quat from, quat, float t) { return glm::slerp(from, to, t); };
}

}  // namespace

Motion MoveTo(const Ref<Object>& object, vec3 position, float duration) {
    return Change(object, &Object::position, &Object::SetPosition, duration, Toward(position));
}

Motion MoveTo(const Ref<Object>& object, Axis axis, float position, float duration) {
    return Change(object, &Object::position, &Object::SetPosition, duration,
                  Toward(axis, position));
}

Motion MoveLocalTo(const Ref<Object>& object, vec3 position, float duration) {
    return Change(object, &Object::localPosition, &Object::SetLocalPosition, duration,
                  Toward(position));
}

Motion MoveLocalTo(const Ref<Object>& object, Axis axis, float position, float duration) {
    return Change(object, &Object::localPosition, &Object::SetLocalPosition, duration,
                  Toward(axis, position));
}

Motion ScaleTo(const Ref<Object>& object, vec3 scale, float duration) {
    return Change(object, &Object::localScale, &Object::SetLocalScale, duration, Toward(scale));
}

Motion ScaleTo(const Ref<Object>& object, Axis axis, float scale, float duration) {
    return Change(object, &Object::localScale, &Object::SetLocalScale, duration,
                  Toward(axis, scale));
}

Motion RotateTo(const Ref<Object>& object, vec3 degrees, float duration) {
    return Change(object, &Object::rotation, &Object::SetRotation, duration,
                  Toward(Euler(degrees)));
}

Motion RotateLocalTo(const Ref<Object>& object, vec3 degrees, float duration) {
    return Change(object, &Object::localRotation, &Object::SetLocalRotation, duration,
                  Toward(Euler(degrees)));
}

Motion PoseTo(const Ref<Object>& object, const Pose& pose, float duration) {
    return Change(object, &Object::pose, &Object::SetPose, duration,
                  [pose](const Pose& from, const Pose&, float t) { return Mix(from, pose, t); });
}

}  // namespace varnel
