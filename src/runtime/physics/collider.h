#pragma once

#include <memory>
#include <optional>

#include "runtime/physics/rigid_body.h"
#include "runtime/render/model.h"
#include "runtime/scene/component.h"

namespace varnel {

/// A box, sphere or capsule that rays hit and bodies rest on, or, as a trigger, a volume that
/// reports what is in it. One of `box`, `sphere`, `capsule` and `fit` gives its shape.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };

    FIELD(std::optional<vec3>, box);
    /// The radius.
    FIELD(std::optional<float>, sphere);
    /// The radius and the whole length, along `axis`.
    FIELD(std::optional<vec2>, capsule);
    FIELD(Axis, axis, Y);
    /// A box round this model, and `padding` more on each side.
    FIELD(std::shared_ptr<const Model>, fit);
    FIELD(float, padding, 0.0F);
    FIELD(vec3, center, 0.0F);
    FIELD(bool, trigger, false);
    /// Whether a user can stand on it.
    FIELD(bool, floor, false);

    Shape shape() const { return sphere ? Shape::Sphere : capsule ? Shape::Capsule : Shape::Box; }
    /// In the world, with the object's scale: the middle, and half the size along its own axes.
    Pose pose() const;
    vec3 halfSize() const;
    Bounds bounds() const;
    /// The point of it that is nearest to `point`, which is `point` itself when that is inside.
    vec3 ClosestPoint(vec3 point) const;
    float DistanceTo(vec3 point) const { return glm::distance(ClosestPoint(point), point); }
    /// The body that it is part of: the nearest on its object or above. May be null.
    RigidBody* body() const { return body_.get(); }
    /// When the physics last found it somewhere else than before; never for one that stays put.
    double movedAt() const { return movedAt_; }
    void NoteMoved(double when) { movedAt_ = when; }

    void Validate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RigidBody> body_;
    double movedAt_ = -kInfinity;
};

/// Switches every collider of an object and of its active children, or only those of one shape.
void EnableColliders(const Object& object, bool enabled, std::optional<Collider::Shape> shape = {});

}  // namespace varnel
