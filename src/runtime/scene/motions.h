#pragma once

#include "runtime/core/ref.h"
#include "runtime/core/tween.h"
#include "runtime/scene/object.h"

// The motions of objects, for a `Tween`. Durations are in seconds. A motion along one axis leaves
// the others free, and a motion whose object has been destroyed does nothing.
namespace varnel {

Motion MoveTo(const Ref<Object>& object, vec3 position, float duration);
Motion MoveTo(const Ref<Object>& object, Axis axis, float position, float duration);
Motion MoveLocalTo(const Ref<Object>& object, vec3 position, float duration);
Motion MoveLocalTo(const Ref<Object>& object, Axis axis, float position, float duration);
Motion ScaleTo(const Ref<Object>& object, vec3 scale, float duration);
Motion ScaleTo(const Ref<Object>& object, Axis axis, float scale, float duration);
/// Turns by the shortest way to a rotation in the world, given as Euler angles.
Motion RotateTo(const Ref<Object>& object, vec3 degrees, float duration);
Motion RotateLocalTo(const Ref<Object>& object, vec3 degrees, float duration);
/// Moves and turns to a pose in the world.
Motion PoseTo(const Ref<Object>& object, const Pose& pose, float duration);

}  // namespace varnel
