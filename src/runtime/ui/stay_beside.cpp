/*
 * Places a panel near a tool or near the trigger volume closest to it, once a frame after other
 * updates. `Area` picks the volume, `Places` works out three candidate spots as seen from the
 * eyes, and `OnLateUpdate` chooses one, glides there and turns the panel. The choice is remembered
 * between frames, so that the panel does not hop between spots that are about equally good.
 */
#include "runtime/ui/stay_beside.h"

#include "runtime/core/clock.h"
#include "runtime/toolkit/tracked_rig.h"

namespace varnel {
namespace {

// Off the line of sight by at most this many degrees, the whole panel is still in view.
constexpr float kInSight = 20;
// In metres a second: it glides after the tool's strokes rather than jerking along.
constexpr float kSpeed = 1.5F;

vec3 AwayFrom(vec3 eye, vec3 point) {
    const vec3 flat = Flat(point - eye);
    // Normalizing a vector of almost no length would give no usable direction, so `kForward`
    // stands in.
    return glm::length(flat) > 1e-3F ? glm::normalize(flat) : kForward;
}

}  // namespace

REGISTER_TYPE(StayBeside);

// Null if there is no trigger volume, and then the panel stays where it is. Of two volumes equally
// near, the first found wins.
const Collider* StayBeside::Area() const {
    const vec3 near = tool->position();
    const Collider* area = nullptr;
    for (const Collider* volume : areas->FindAll<Collider>(Hidden::Include)) {
        if (volume->trigger && (!area || volume->DistanceTo(near) < area->DistanceTo(near)))
            area = volume;
    }
    return area;
}

std::array<vec3, 3> StayBeside::Places(const Collider& area, bool withTool, vec3 eye) const {
    // The tool counts as a point without size, so only `gap` separates the panel from it.
    const Pose middle = withTool ? Pose{tool->position()} : area.pose();
    const vec3 half = withTool ? vec3(0) : area.halfSize();
    const vec3 ahead = AwayFrom(eye, middle.position);
    const vec3 left = glm::cross(kUp, ahead);
    std::array<vec3, 3> places{};
    std::ranges::transform(std::array{ahead, left, -left}, places.begin(), [&](vec3 side) {
        // How far the volume reaches that way: it may be turned any way.
        float reach = 0;
        for (int axis = 0; axis < 3; ++axis) {
            vec3 direction(0);
            direction[axis] = 1;
            // Adds up the share of each half size that points to this side. Half sizes of 0.3 and
            // 0.1 lying level, turned by 45 degrees, reach (0.3 + 0.1) * 0.707, about 0.28.
            reach += std::abs(glm::dot(side, middle.rotation * direction)) * half[axis];
        }
        return middle.position + side * (reach + gap) + kUp * lift;
    });
    return places;
}

void StayBeside::OnLateUpdate() {
    const TrackedRig* rig = TrackedRig::Local();
    const Collider* area = Area();
    if (!rig || !area) return;
    const Pose head = rig->head->pose();
    const bool withTool = area->DistanceTo(tool->position()) == 0;
    const std::array<vec3, 3> places = Places(*area, withTool, head.position);
    const auto offSight = [&](vec3 place) {
        return AngleBetween(head.forward(), place - head.position);
    };
    // Two statements, because `||` would skip the second exchange when the first is true and leave
    // `withTool_` out of date. `area_` is only compared, never followed, so it may outlive its
    // volume.
    const bool otherArea = std::exchange(area_, area) != area;
    const bool otherMode = std::exchange(withTool_, withTool) != withTool;
    if (otherArea || otherMode || offSight(places[place_]) > kInSight)
        place_ = std::ranges::min_element(places, {}, offSight) - places.begin();
    const vec3 goal = places[place_];
    // The first update after being enabled goes straight to the goal; later ones move at most 3 cm
    // in a frame of 0.02 seconds.
    const vec3 position = std::exchange(placed_, true)
                              ? MoveTowards(object().position(), goal, kSpeed * FrameTime())
                              : goal;
    // The panel's forward points away from the eyes, so its front faces them.
    object().SetPose({position, LookRotation(position - head.position)});
}

}  // namespace varnel
