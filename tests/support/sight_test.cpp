/*
 * Measures how a box of drawn things shows to the local user. One number comes from the rig's
 * feet, the other from a view placed at the head and aimed at the middle of the box.
 */
#include "support/sight_test.h"

#include <algorithm>

#include "runtime/render/mesh_renderer.h"
#include "runtime/render/view.h"
#include "runtime/toolkit/tracked_rig.h"

namespace varnel {

namespace {

constexpr int kPictureWidth = 1280;
constexpr int kPictureHeight = 720;

}  // namespace

Bounds ShownBounds(const std::vector<const Object*>& objects) {
    Bounds box;
    for (const Object* object : objects) {
        for (const MeshRenderer* renderer : object->FindAll<MeshRenderer>())
            box.Include(renderer->bounds());
    }
    return box;
}

Sight SightOf(const Bounds& box) {
    const TrackedRig& rig = *TrackedRig::Local();
    const vec3 feet = rig.feet();
    // Clamping the feet to the box gives its nearest point, with height ignored below. With feet
    // at the origin and a box from x 3 to 4 and z -5 to -4, that is (3, -4), so the reach is 5;
    // standing within its outline gives 0.
    const vec3 nearest = glm::clamp(feet, box.min, box.max);
    const float reach = glm::length(vec2(nearest.x - feet.x, nearest.z - feet.z));

    const vec3 eye = rig.head->position();
    const View view{{eye, LookRotation(box.center() - eye)},
                    FieldOfView::OfScreen(kPictureWidth, kPictureHeight)};
    float top = kInfinity;
    float bottom = -kInfinity;
    // The three bits of the number choose between least and greatest on x, y and z: corner 5 takes
    // the greatest x and z and the least y.
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                         (corner & 4) ? box.max.z : box.min.z);
        const float y = view.Project(point).y;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return {reach, (bottom - top) * kPictureHeight};
}

}  // namespace varnel
