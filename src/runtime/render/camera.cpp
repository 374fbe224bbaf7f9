/*
 * Makes the texture for a camera, with sides from 1 to 4096 pixels; a refused size throws and
 * leaves the previous target in place.
 */
#include "runtime/render/camera.h"

namespace varnel {

REGISTER_TYPE(Camera);

std::shared_ptr<const Texture> Camera::CreateTarget(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > 4096) {
        throw Error("'{}' cannot draw {} by {} pixels", object().name(), width, height);
    }
    target_ = std::make_shared<Texture>(Texture{Picture{.width = width, .height = height}});
    return target_;
}

}  // namespace varnel
