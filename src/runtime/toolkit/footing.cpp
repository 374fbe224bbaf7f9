#include "runtime/toolkit/footing.h"

#include <array>

#include "runtime/physics/physics.h"
#include "runtime/toolkit/interactable.h"

namespace varnel {
namespace {

constexpr float kLean = 0.25F;
constexpr float kBodyRadius = 0.2F;
constexpr std::array kBodyHeights{0.75F, 1.4F};

std::optional<float> FloorBelow(vec3 feet) {
    const auto isFloor = [](const Collider& collider) {
        return collider.floor && IsFixed(collider);
    };
    const auto hit =
        Physics::Get().Raycast({feet + kUp * kStepHeight, -kUp}, 2 * kStepHeight, isFloor);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

}  // namespace

bool IsFixed(const Collider& collider) {
    if (collider.trigger) return false;
    if (!collider.body()) return true;
    const Interactable* part = Interactable::Of(collider);
    return part && !part->grabEnabled() && !part->grabbed();
}

std::optional<float> FloorHeight(vec3 feet) {
    const std::optional<float> below = FloorBelow(feet);
    if (below && *below > feet.y - 0.01F) return below;
    std::optional<float> highest = below;
    for (const vec3& side : {kRight, -kRight, kForward, -kForward}) {
        const std::optional<float> beside = FloorBelow(feet + side * kLean);
        if (beside && *beside < feet.y + 0.01F) highest = std::max(highest, beside);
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
