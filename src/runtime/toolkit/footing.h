#pragma once

#include <optional>

#include "runtime/physics/collider.h"

// Where a user can stand and walk.
namespace varnel {

/// The most that a user steps up or down.
inline constexpr float kStepHeight = 0.6F;

/// Whether it is solid and stays put: the structure, or a part that can no longer be taken.
bool IsFixed(const Collider& collider);

/// The height of the floor within a step of `feet`. Somebody who leans over an edge is still on it.
std::optional<float> FloorHeight(vec3 feet);

/// Whether there is such a floor, and room for a body above it.
bool CanStandAt(vec3 feet);

}  // namespace varnel
