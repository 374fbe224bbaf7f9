#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/service.h"
#include "runtime/physics/collider.h"

namespace varnel {

/// Where a ray has met a collider.
struct RayHit {
    Ref<Collider> collider;
    vec3 point{0};
    vec3 normal{0};
    float distance = 0;
};

/// Chooses the colliders that a query sees.
using ColliderFilter = std::function<bool(const Collider&)>;

inline bool IsSolid(const Collider& collider) {
    return !collider.trigger;
}

/// The running colliders and bodies: rays, overlaps, triggers and falling.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// The first collider along the ray. One that the ray starts in is not hit.
    std::optional<RayHit> Raycast(const Ray& ray, float length,
                                  const ColliderFilter& filter = IsSolid);
    /// The colliders within `radius` of a point, in the order in which they were enabled.
    std::vector<Collider*> Near(vec3 point, float radius, const ColliderFilter& filter = IsSolid);

    /// Moves the bodies by one physics step, then reports contacts and triggers.
    void Step();

private:
    friend class Collider;
    class World;

    void Add(Collider& collider);
    void Remove(Collider& collider);

    std::unique_ptr<World> world_;
};

}  // namespace varnel
