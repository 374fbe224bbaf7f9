#pragma once

#include <memory>

#include "runtime/render/picture.h"
#include "runtime/scene/component.h"

namespace varnel {

/// Draws what its object faces into a texture, every frame.
class Camera : public Listed<Camera> {
public:
    /// Vertical, in degrees.
    FIELD(float, fieldOfView, 60.0F);

    /// Makes the texture that it draws into from now on.
    std::shared_ptr<const Texture> CreateTarget(int width, int height);
    const std::shared_ptr<const Texture>& target() const { return target_; }

private:
    std::shared_ptr<const Texture> target_;
};

}  // namespace varnel
