/*
 * Converts between Euler angles and quaternions and does the arithmetic of poses and boxes.
 * EulerAngles undoes exactly the order of turns that Euler applies, and LookRotation and Heading
 * rest on these two, so a change of order must reach both.
 */
#include "runtime/core/math.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace varnel {

quat Euler(vec3 degrees) {
    const vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
           glm::angleAxis(angles.z, vec3(0, 0, 1));
}

vec3 EulerAngles(quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const float pitch = std::asin(std::clamp(-m[2][1], -1.0F, 1.0F));
    // Straight up or down, turning and rolling are the same motion.
    if (std::abs(m[2][1]) > 0.99999F) {
        // Roll is set to 0 and the turn takes up the whole motion, read from the X column because
        // the entries used below are close to zero here.
        return glm::degrees(vec3(pitch, std::atan2(-m[0][2], m[0][0]), 0));
    }
    return glm::degrees(vec3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

quat LookRotation(vec3 direction) {
    const float pitch = std::atan2(direction.y, glm::length(Flat(direction)));
    // The signs follow from forward being -Z: a direction of (-1, 0, 0) gives a turn of 90. The
    // length of `direction` does not matter.
    return Euler(glm::degrees(vec3(pitch, std::atan2(-direction.x, -direction.z), 0)));
}

float Heading(quat rotation) {
    return EulerAngles(rotation).y;
}

float AngleBetween(vec3 a, vec3 b) {
    // Unlike acos of the dot product, this stays accurate for nearly parallel directions and needs
    // no unit vectors.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

vec3 MoveTowards(vec3 from, vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // Equal points have already returned `to`, as long as `maxStep` is not negative, so this does
    // not divide by zero.
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

vec4 Linear(Color color) {
    return {glm::convertSRGBToLinear(vec3(color)), color.a};
}

Pose Pose::Inverse() const {
    // The conjugate is the inverse only while the rotation has length one.
    const quat back = glm::conjugate(rotation);
    return {back * -position, back};
}

mat4 Pose::Matrix(vec3 scale) const {
    mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation, along the pose's own axes.
    for (const Axis axis : {X, Y, Z}) matrix[axis] *= scale[axis];
    matrix[3] = vec4(position, 1);
    return matrix;
}

Pose Mix(const Pose& a, const Pose& b, float t) {
    return {glm::mix(a.position, b.position, t),
            glm::normalize(glm::slerp(a.rotation, b.rotation, t))};
}

void Bounds::Include(vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const mat4& matrix) const {
    // The centre of an empty box would be infinity minus infinity, which is NaN.
    if (empty()) return {};
    const vec3 middle(matrix * vec4(center(), 1));
    vec3 reach(0);
    // Sums how far each half edge reaches along the world axes. A cube of size 2 turned 45 degrees
    // about Y reaches 0.71 + 0.71 = 1.41 along X.
    for (const Axis axis : {X, Y, Z}) reach += glm::abs(vec3(matrix[axis])) * size()[axis] * 0.5F;
    return {middle - reach, middle + reach};
}

}  // namespace varnel
