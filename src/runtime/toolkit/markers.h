#pragma once

#include "runtime/scene/component.h"

// They tell what a trigger volume is for to whoever moves a hand on the user's behalf.
namespace varnel {

/// The triggers of this object are pressed with a finger, from its +Z side.
class PushTarget : public Listed<PushTarget> {};

/// The triggers of this object are where a held tool, such as a cloth, does its work.
class WorkSurface : public Listed<WorkSurface> {};

}  // namespace varnel
