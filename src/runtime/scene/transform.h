#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/math.h"

namespace varnel {

/// A place in a tree of positions, rotations and scales. Without `local`, values are in the world.
class Transform {
public:
    const Pose& localPose() const { return local_; }
    vec3 localPosition() const { return local_.position; }
    quat localRotation() const { return local_.rotation; }
    vec3 localScale() const { return scale_; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(vec3 position) { SetLocalPose({position, local_.rotation}); }
    void SetLocalRotation(quat rotation) { SetLocalPose({local_.position, rotation}); }
    void SetLocalScale(vec3 scale);

    const mat4& matrix() const;
    Pose pose() const { return {position(), rotation()}; }
    vec3 position() const { return matrix()[3]; }
    quat rotation() const;
    /// The length in the world of each of its own axes.
    vec3 scale() const;
    vec3 forward() const { return rotation() * kForward; }
    vec3 up() const { return rotation() * kUp; }
    void SetPose(const Pose& pose);
    void SetPosition(vec3 position);
    void SetRotation(quat rotation);

    /// Changes whenever the place in the world may have, so that others can cache by it.
    uint32_t revision() const;

protected:
    Transform() = default;
    ~Transform() = default;

    /// Hangs this below `parent`, or makes it a root. The local values stay as they are.
    void Link(Transform* parent);

private:
    void Invalidate();

    Transform* above_ = nullptr;
    std::vector<Transform*> below_;
    Pose local_;
    vec3 scale_{1};
    mutable mat4 matrix_{1};
    mutable quat rotation_ = kNoRotation;
    mutable uint32_t revision_ = 0;
    mutable bool stale_ = true;
};

}  // namespace varnel
