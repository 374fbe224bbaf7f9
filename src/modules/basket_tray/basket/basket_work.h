#pragma once

#include "engine/context/basket_references.h"
#include "engine/interaction/blend_shapes.h"

// What both versions of the bottom basket do to their scene.
namespace varnel {

/// Where the cloth lies for the last cleaning: on the locating cross of the seated basket.
inline constexpr vec3 kTopOfBasket{0, 3.416F, 0};

/// Lets the cloth wipe the outlet's flange.
void OpenFlangeCleaner(BasketReferences& scene);
/// Shows the dirt on the seated basket. Its cleaner's volume is still switched off.
void SoilBasket(const BasketReferences& scene);
/// Pushes the bolts through the joint, and runs the nuts on.
void TightenJoint(const BasketReferences& scene, BlendShapes& blends);

}  // namespace varnel
