#include "runtime/toolkit/footing.h"

#include <array>

#include "runtime/core/clock.h"
#include "runtime/physics/physics.h"
#include "runtime/toolkit/interactable.h"

namespace varnel {
namespace {

constexpr float kLean = 0.25F;
// How far a floor may lie above the feet and still be the one they are on.
constexpr float kLevel = 0.01F;
// Floors stacked above each other, and how far below one a ray passes under it.
constexpr int kMostLayers = 4;
constexpr float kUnderSurface = 0.005F;
// What a step moves, or what falls or is carried, is no floor until it has stood still so long.
constexpr double kStillTime = 0.1;
constexpr float kBodyRadius = 0.2F;
constexpr std::array kBodyHeights{0.75F, 1.4F};

// The highest floor from `highest` down to a step below `feet`. A ray cast from just above a
// surface may miss it, so each cast begins a step up and passes under what is too high.
std::optional<float> FloorBelow(vec3 feet, float highest) {
    const auto isFloor = [](const Collider& collider) {
        return collider.floor && IsFixed(collider);
    };
    const float bottom = feet.y - kStepHeight;
    float top = feet.y + kStepHeight;
    for (int tries = 0; tries < kMostLayers && top > bottom; ++tries) {
        const auto hit =
            Physics::Get().Raycast({{feet.x, top, feet.z}, -kUp}, top - bottom, isFloor);
        if (!hit) return std::nullopt;
        if (hit->point.y <= highest) return hit->point.y;
        top = hit->point.y - kUnderSurface;
    }
    return std::nullopt;
}

}  // namespace

bool IsFixed(const Collider& collider) {
    if (collider.trigger || Now() - collider.movedAt() < kStillTime) return false;
    if (!collider.body()) return true;
    const Interactable* part = Interactable::Of(collider);
    return part && !part->grabEnabled() && !part->grabbed() && !part->gliding();
}

std::optional<float> FloorHeight(vec3 feet) {
    const std::optional<float> below = FloorBelow(feet, feet.y + kStepHeight);
    if (below && *below > feet.y - kLevel) return below;
    // Only floors no higher than the feet count beside them, so a higher one must not hide those.
    std::optional<float> highest = FloorBelow(feet, feet.y + kLevel);
    for (const vec3& side : {kRight, -kRight, kForward, -kForward}) {
        highest = std::max(highest, FloorBelow(feet + side * kLean, feet.y + kLevel));
    }
    return highest;
}

bool CanStandAt(vec3 feet) {
    const std::optional<float> floor = FloorHeight(feet);
    if (!floor) return false;
    const auto isObstacle = [](const Collider& collider) {
        return !collider.trigger && !collider.body();
    };
    return std::ranges::all_of(kBodyHeights, [&](float height) {
        return Physics::Get()
            .Near({feet.x, *floor + height, feet.z}, kBodyRadius, isObstacle)
            .empty();
    });
}

}  // namespace varnel
