#pragma once

#include <vector>

#include "runtime/core/math.h"
#include "runtime/scene/object.h"

namespace varnel {

/// How something shows to the local user, who turns their head toward it.
struct Sight {
    /// Along the floor, from where the user stands to the nearest of it.
    float reach;
    /// Its height in a 1280x720 picture.
    float pixelsTall;
};

/// The box round what the shown renderers of these objects, and of all below them, draw.
Bounds ShownBounds(const std::vector<const Object*>& objects);
Sight SightOf(const Bounds& box);

}  // namespace varnel
