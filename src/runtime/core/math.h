#pragma once

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

#include <initializer_list>
#include <limits>

// Metres, Y up, right-handed. Whatever faces forward looks along its own -Z.
namespace varnel {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

/// Red, green and blue as sRGB, and alpha; each from 0 to 1.
using Color = glm::vec4;

inline constexpr vec3 kRight{1, 0, 0};
inline constexpr vec3 kUp{0, 1, 0};
inline constexpr vec3 kForward{0, 0, -1};
inline constexpr quat kNoRotation{1, 0, 0, 0};
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Names a component of a vector.
enum Axis { X, Y, Z };

/// The rotation of Euler angles in degrees, applied about Z, then X, then Y.
quat Euler(vec3 degrees);
/// The Euler angles of a rotation, each from -180 to 180.
vec3 EulerAngles(quat rotation);
/// The upright rotation whose forward direction is `direction`.
quat LookRotation(vec3 direction);
/// The turn about the vertical in degrees, counter-clockwise from -Z seen from above.
float Heading(quat rotation);
/// The angle between two directions, from 0 to 180 degrees.
float AngleBetween(vec3 a, vec3 b);
/// `vector` without its height.
inline vec3 Flat(vec3 vector) {
    return {vector.x, 0, vector.z};
}
float MoveTowards(float from, float to, float maxStep);
vec3 MoveTowards(vec3 from, vec3 to, float maxStep);
/// Converts the colour channels from sRGB to linear light.
vec4 Linear(Color color);

/// A position with a rotation.
struct Pose {
    vec3 position{0};
    quat rotation = kNoRotation;

    vec3 forward() const { return rotation * kForward; }
    vec3 operator*(vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const {
        return {*this * inner.position, rotation * inner.rotation};
    }
    Pose Inverse() const;
    mat4 Matrix(vec3 scale = vec3(1)) const;
};

/// The pose a fraction `t` of the way from `a` to `b`.
Pose Mix(const Pose& a, const Pose& b, float t);

/// A half line; `direction` has length one.
struct Ray {
    vec3 origin{0};
    vec3 direction = kForward;

    vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. It starts empty.
struct Bounds {
    vec3 min{kInfinity};
    vec3 max{-kInfinity};

    bool empty() const { return min.x > max.x; }
    vec3 center() const { return (min + max) * 0.5F; }
    vec3 size() const { return max - min; }
    void Include(vec3 point);
    void Include(const Bounds& other);
    Bounds Transformed(const mat4& matrix) const;
};

}  // namespace varnel
