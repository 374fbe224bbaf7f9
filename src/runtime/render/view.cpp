/*
 * Turns an eye's pose and the tangents of its field of view into a clip matrix, rays and picture
 * positions, and tests boxes against such a matrix. Picture points run down from the top while
 * tangents run up, so `RayThrough` and `Project` both start from `field.up`.
 */
#include "runtime/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace varnel {
namespace {

constexpr float kNear = 0.04F;
constexpr float kFar = 120;
constexpr float kScreenDegrees = 72;

}  // namespace

FieldOfView FieldOfView::Symmetric(float verticalDegrees, float aspect) {
    // At 90 degrees and an aspect of 2, `up` is 1 and the sides are -2 and 2.
    const float up = glm::tan(glm::radians(verticalDegrees) / 2);
    return {-up * aspect, up * aspect, -up, up};
}

FieldOfView FieldOfView::OfScreen(int width, int height) {
    return Symmetric(kScreenDegrees, static_cast<float>(width) / static_cast<float>(height));
}

mat4 View::ViewProjection() const {
    return glm::frustum(field.left * kNear, field.right * kNear, field.down * kNear,
                        field.up * kNear, kNear, kFar) *
           eye.Inverse().Matrix();
}

Ray View::RayThrough(vec2 point) const {
    const vec3 local(glm::mix(field.left, field.right, point.x),
                     glm::mix(field.up, field.down, point.y), -1);
    return {eye.position, eye.rotation * glm::normalize(local)};
}

vec2 View::Project(vec3 point) const {
    const vec3 local = eye.Inverse() * point;
    // The eye looks along -Z; the lower bound keeps the division finite, and its sign unchanged,
    // for points at or behind the eye.
    const vec2 tangent = vec2(local) / glm::max(-local.z, 1e-4F);
    return {(tangent.x - field.left) / (field.right - field.left),
            (tangent.y - field.up) / (field.down - field.up)};
}

bool Intersects(const mat4& viewProjection, const Bounds& bounds) {
    const mat4 rows = glm::transpose(viewProjection);
    const vec4 center(bounds.center(), 1);
    const vec3 reach = bounds.size() * 0.5F;
    for (const Axis axis : {X, Y, Z}) {
        for (const vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // Tests the corner that lies furthest to the plane's inner side; if even that is
            // outside, the whole box is. A box near a corner of the volume can pass all six planes
            // without touching it, so true only means maybe.
            if (glm::dot(plane, center) + glm::dot(glm::abs(vec3(plane)), reach) < 0) return false;
        }
    }
    return true;
}

}  // namespace varnel
