/*
 * Keeps a tree of local poses and works out world values only when asked. A change marks the
 * transform and everything below it stale; matrix() then refreshes it and its stale parents, and
 * the other world getters go through matrix() first.
 */
#include "runtime/scene/transform.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace varnel {

void Transform::SetLocalPose(const Pose& pose) {
    if (pose.position == local_.position && pose.rotation == local_.rotation) return;
    local_ = pose;
    Invalidate();
}

void Transform::SetLocalScale(vec3 scale) {
    scale_ = scale;
    Invalidate();
}

const mat4& Transform::matrix() const {
    if (stale_) {
        matrix_ = local_.Matrix(scale_);
        rotation_ = local_.rotation;
        if (above_) {
            matrix_ = above_->matrix() * matrix_;
            // The line above has just refreshed the parent, so its rotation_ can be read directly.
            rotation_ = above_->rotation_ * rotation_;
        }
        stale_ = false;
        ++revision_;
    }
    return matrix_;
}

quat Transform::rotation() const {
    matrix();
    return rotation_;
}

uint32_t Transform::revision() const {
    matrix();
    return revision_;
}

vec3 Transform::scale() const {
    const mat4& m = matrix();
    return {glm::length(vec3(m[0])), glm::length(vec3(m[1])), glm::length(vec3(m[2]))};
}

void Transform::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void Transform::SetPosition(vec3 position) {
    if (!above_) return SetLocalPosition(position);
    // Below a parent that is scaled to nothing, every local position is the same point.
    if (std::abs(glm::determinant(above_->matrix())) < 1e-20F) return;
    SetLocalPosition(glm::inverse(above_->matrix()) * vec4(position, 1));
}

void Transform::SetRotation(quat rotation) {
    // The conjugate is the inverse only of a unit quaternion, so the result is normalized before
    // it is stored.
    const quat local = above_ ? glm::conjugate(above_->rotation()) * rotation : rotation;
    SetLocalRotation(glm::normalize(local));
}

void Transform::Link(Transform* parent) {
    if (above_) std::erase(above_->below_, this);
    above_ = parent;
    if (above_) above_->below_.push_back(this);
    Invalidate();
}

void Transform::Invalidate() {
    // Whatever lies below a stale transform is stale too, since matrix() refreshes parents first,
    // so the walk can end here.
    if (stale_) return;
    stale_ = true;
    for (Transform* child : below_) child->Invalidate();
}

}  // namespace varnel
