#pragma once

#include <array>

#include "runtime/core/math.h"
#include "runtime/render/shaders.h"

namespace varnel {

/// The running scene's light as the shaders take it, in linear light.
struct FrameLighting {
    /// Gathers the light for a viewer who stands at `feet`.
    static FrameLighting Around(vec3 feet);

    /// From above, from the sides and from below.
    std::array<vec3, 3> ambient{vec3(0.6F), vec3(0.25F), vec3(0.1F)};
    /// Its colour, and in alpha its density.
    vec4 haze{0.01F, 0.01F, 0.01F, 0};
    /// The direction to the light from above, and its intensity.
    vec4 key{0, 1, 0, 1};
    mat4 shadowViewProjection{1};
    std::array<vec3, shaders::kLampCount> lampPositions{};
    std::array<vec3, shaders::kLampCount> lampColors{};
};

}  // namespace varnel
