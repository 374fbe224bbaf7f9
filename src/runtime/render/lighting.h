#pragma once

#include "runtime/scene/component.h"

namespace varnel {

/// A lamp that shines all round. The few nearest to the viewer light the scene.
class Light : public Listed<Light> {
public:
    FIELD(float, intensity, 1.0F);
    FIELD(Color, color, 1.0F);
};

/// The light of a scene as a whole: what metal mirrors, and one light from above with shadows. The
/// shadows lie round the vertical through its object, at the level where the viewer stands.
class Environment : public Listed<Environment> {
public:
    FIELD(Color, above, 0.8F);
    FIELD(Color, around, 0.5F);
    FIELD(Color, below, 0.35F);
    /// What far things fade to, and what is seen where there is nothing.
    FIELD(Color, haze, 0.1F);
    /// The share of a thing's colour that is lost in each metre.
    FIELD(float, hazeDensity, 0.0F);
    FIELD(vec3, keyFrom, 0.2F, 1.0F, 0.25F);
    FIELD(float, keyIntensity, 1.0F);
    FIELD(float, shadowWidth, 6.0F);
};

}  // namespace varnel
