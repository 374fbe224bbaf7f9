/*
 * Gathers the running lamps and the last running environment into one value that the shaders take
 * for a frame. Without an environment the struct's own defaults stand for the ambient, haze and
 * key light, and the shadow box centres on the viewer. Lamps are then ranked by distance from a
 * point above the feet, and those past the shaders' count are dropped.
 */
#include "runtime/render/frame_lighting.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

#include "runtime/render/lighting.h"

namespace varnel {
namespace {

// Decks higher than this above the viewer's feet cast no shadow, or all below them would be dark.
constexpr float kShadowHeadroom = 2.2F;
constexpr float kShadowDepth = 7;
constexpr float kLampFadeDistance = 0.5F;

}  // namespace

FrameLighting FrameLighting::Around(vec3 feet) {
    FrameLighting lighting;
    vec3 center = feet;
    float reach = 3;
    if (!Environment::Running().empty()) {
        const Environment& scene = *Environment::Running().back();
        lighting.ambient = {Linear(scene.above), Linear(scene.around), Linear(scene.below)};
        lighting.haze = vec4(vec3(Linear(scene.haze)), scene.hazeDensity);
        lighting.key = vec4(glm::normalize(scene.keyFrom), scene.keyIntensity);
        center = Flat(scene.object().position()) + kUp * feet.y;
        reach = scene.shadowWidth / 2;
    }
    // The eye sits at the centre and looks along the light, so the box runs from 2.2 behind it to
    // 7 - 2.2 = 4.8 ahead.
    lighting.shadowViewProjection =
        glm::ortho(-reach, reach, -reach, reach, -kShadowHeadroom, kShadowDepth - kShadowHeadroom) *
        glm::lookAt(center, center - vec3(lighting.key), kForward);

    std::vector<Light*> lamps = Light::Running();
    const auto distance = [&](const Light* lamp) {
        return glm::distance(lamp->object().position(), feet + kUp);
    };
    std::ranges::stable_sort(lamps, {}, distance);
    const size_t used = std::min<size_t>(lamps.size(), shaders::kLampCount);
    // With the first dropped lamp at 5.2 and a used one at 5, the share below is 0.2 / 0.5 = 0.4;
    // with none dropped it is 1.
    const float firstUnused = used < lamps.size() ? distance(lamps[used]) : kInfinity;
    for (size_t i = 0; i < used; ++i) {
        // A lamp dims before the next one takes its place.
        const float share = std::min(1.0F, (firstUnused - distance(lamps[i])) / kLampFadeDistance);
        lighting.lampPositions[i] = lamps[i]->object().position();
        lighting.lampColors[i] = vec3(Linear(lamps[i]->color)) * lamps[i]->intensity * share;
    }
    return lighting;
}

}  // namespace varnel
