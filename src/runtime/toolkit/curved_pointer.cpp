/*
 * Turns a push of the stick into a teleport. OnUpdate starts the arc on a press, has Aim redraw it
 * while the pointer is active, and on release goes to the destination that Aim last stored.
 */
#include "runtime/toolkit/curved_pointer.h"

#include "runtime/toolkit/footing.h"
#include "runtime/toolkit/straight_pointer.h"
#include "runtime/toolkit/tracked_rig.h"

namespace varnel {
namespace {

// The arc is the flight of something thrown at this speed.
constexpr float kSpeed = 4.5F;
constexpr float kGravity = 9.81F;
constexpr float kSegmentTime = 0.05F;
constexpr int kSegments = 24;
constexpr Color kAllowed{0.35F, 0.95F, 0.6F, 0.9F};
constexpr Color kRefused{1, 0.4F, 0.3F, 0.7F};

}  // namespace

REGISTER_TYPE(CurvedPointer);

void CurvedPointer::OnUpdate() {
    const auto change = stick_.Update(controller().stick.y);
    if (change == AnalogSwitch::Change::Pressed) {
        // Aimed at a panel, the stick scrolls.
        const auto hit = Physics::Get().Raycast({object().position(), object().forward()},
                                                StraightPointer::kLength, StraightPointer::Hits);
        Activate(!hit || !PointerTarget::Of(*hit->collider));
    }
    if (!activated()) return;
    if (change != AnalogSwitch::Change::Released) return Aim();
    // A hand that is no longer tracked ends the arc without a teleport.
    if (destination_ && controller().tracked) {
        Select();
        teleporter->Teleport(*destination_);
    }
    Activate(false);
    beam->Hide();
}

void CurvedPointer::Aim() {
    std::vector points{object().position()};
    vec3 velocity = object().forward() * kSpeed;
    std::optional<RayHit> hit;
    for (int i = 0; i < kSegments && !hit; ++i) {
        const vec3 step = velocity * kSegmentTime;
        // Each step is a ray of its own, 4.5 * 0.05 = 0.225 long at first. The arc ends at the
        // first hit or after 24 steps, a flight time of 1.2.
        hit = Physics::Get().Raycast({points.back(), glm::normalize(step)}, glm::length(step),
                                     IsFixed);
        points.push_back(hit ? hit->point : points.back() + step);
        velocity.y -= kGravity * kSegmentTime;
    }
    const TrackedRig* rig = TrackedRig::Local();
    // The order matters, as rig and hit must exist before they are read. A normal whose y is above
    // 0.7 allows slopes up to about 45 degrees.
    const bool allowed = rig && hit && hit->collider->floor && hit->normal.y > 0.7F &&
                         std::abs(hit->point.y - rig->feet().y) <= kStepHeight &&
                         CanStandAt(hit->point);
    destination_ = allowed ? std::optional(hit->point) : std::nullopt;
    Hover(hit);
    beam->Show(points, allowed ? kAllowed : kRefused);
}

}  // namespace varnel
