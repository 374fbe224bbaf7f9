/*
 * Works out a collider's place, size, bounds and nearest point in the world from its fields and
 * its object's matrix, afresh on every call. Validation turns a fitted model into a plain box, and
 * enabling or disabling enters the collider in the physics or takes it out.
 */
#include "runtime/physics/collider.h"

#include "runtime/physics/physics.h"

namespace varnel {
namespace {

// Shapes of no thickness upset the collision tests.
constexpr float kSmallestHalfSize = 0.001F;

}  // namespace

REGISTER_TYPE(Collider);

Pose Collider::pose() const {
    return {object().matrix() * vec4(center, 1), object().rotation()};
}

vec3 Collider::halfSize() const {
    const vec3 scale = object().scale();
    vec3 half = box.value_or(vec3(0)) * scale * 0.5F;
    if (sphere) half = vec3(*sphere * std::max({scale.x, scale.y, scale.z}));
    if (capsule) {
        // With an axis of 1 the two indices are 2 and 0, the directions across it. A length
        // shorter than the width leaves a ball of this radius.
        const float radius = capsule->x * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        half = vec3(radius);
        half[axis] = std::max(radius, capsule->y * scale[axis] / 2);
    }
    return glm::max(half, kSmallestHalfSize);
}

Bounds Collider::bounds() const {
    return Bounds{-halfSize(), halfSize()}.Transformed(pose().Matrix());
}

vec3 Collider::ClosestPoint(vec3 point) const {
    const Pose place = pose();
    const vec3 half = halfSize();
    // A sphere and a capsule are a point and a line, thickened.
    const float radius = shape() == Shape::Box ? 0 : half[(axis + 1) % 3];
    // A capsule with halves (0.2, 0.9, 0.2) has radius 0.2, so its core runs from -0.7 to 0.7
    // along the axis and has no width.
    const vec3 core = glm::clamp(place.Inverse() * point, radius - half, half - radius);
    return MoveTowards(place * core, point, radius);
}

void Collider::Validate() {
    if (box.has_value() + sphere.has_value() + capsule.has_value() + (fit != nullptr) != 1) {
        throw Error("a Collider needs exactly one of box, sphere, capsule and fit");
    }
    // Clearing `fit` below leaves only `box` set, so a second call passes the count and does not
    // shift `center` again.
    if (!fit) return;
    box = fit->bounds.size() + 2 * padding;
    center += fit->bounds.center();
    fit = nullptr;
}

void Collider::OnEnable() {
    body_ = object().FindInParents<RigidBody>();
    Physics::Get().Add(*this);
}

void Collider::OnDisable() {
    Physics::Get().Remove(*this);
}

void EnableColliders(const Object& object, bool enabled, std::optional<Collider::Shape> shape) {
    for (Collider* collider : object.FindAll<Collider>()) {
        if (!shape || collider->shape() == shape) collider->SetEnabled(enabled);
    }
}

}  // namespace varnel
