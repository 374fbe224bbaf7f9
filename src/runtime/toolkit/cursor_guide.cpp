#include "runtime/toolkit/cursor_guide.h"

#include <cmath>

#include "runtime/toolkit/drive.h"
#include "runtime/toolkit/footing.h"
#include "runtime/toolkit/markers.h"
#include "runtime/toolkit/snap_zone.h"
#include "runtime/toolkit/straight_pointer.h"
#include "runtime/toolkit/tracked_rig.h"

namespace varnel {
namespace {

constexpr float kLongestReach = 4;
constexpr float kFollowRate = 18;
constexpr vec3 kRestingPlace{0.3F, -0.32F, -0.46F};
constexpr float kHoverAboveSeat = 0.04F;
constexpr float kFingerGap = 0.05F;
// A quick click is as good as a held button: the finger goes all the way in, in this long.
constexpr float kShortestPush = 0.3F;
constexpr int kDriveSamples = 64;

// Palm down and fingers away, as one reaches for something on a table.
quat Reaching(const Pose& head) {
    return Euler({-15, Heading(head.rotation) + 25, 70});
}

// Of the points that a drive can take the hand to, the one nearest to the cursor. It goes there a
// little at a time, so that it keeps to the drive's path.
vec3 AlongDrive(const Drive& drive, vec3 hand, const Ray& cursor) {
    float best = drive.value();
    float nearest = kInfinity;
    for (int i = 0; i <= kDriveSamples; ++i) {
        const float value = static_cast<float>(i) / kDriveSamples;
        const float angle =
            AngleBetween(drive.Carry(hand, value) - cursor.origin, cursor.direction);
        if (angle < nearest) std::tie(nearest, best) = std::pair(angle, value);
    }
    return drive.Carry(hand, MoveTowards(drive.value(), best, 0.2F));
}

}  // namespace

Pose CursorGuide::origin() const {
    const TrackedRig* rig = TrackedRig::Local();
    return rig ? rig->origin->pose() : Pose{};
}

bool CursorGuide::CanStand(vec3 head) const {
    return CanStandAt({head.x, origin().position.y, head.z});
}

std::optional<float> CursorGuide::TakePitch() {
    TrackedRig* rig = TrackedRig::Local();
    return rig ? std::exchange(rig->suggestedPitch, std::nullopt) : std::nullopt;
}

Controller CursorGuide::GuideHand(const Pose& head, const Ray& cursor, bool pressed,
                                  float seconds) {
    Interactor* hand = Interactor::OnSide(Side::Right);
    if (!hand) return {.tracked = true, .palm = head * Pose{kRestingPlace}, .aim = head};

    pushLeft_ = std::max(0.0F, pushLeft_ - seconds);
    hand->presses = use_ == Use::Push && (pressed || pushLeft_ > 0);
    const Interactable* held = hand->held();
    const Pose wanted =
        origin().Inverse() * (held ? Carry(cursor, *hand) : Approach(head, cursor, *hand, pressed));
    // The hand must be on the part in the very frame in which it closes.
    const bool atOnce = held ? !held->followsHand : pressed && !wasPressed_ && use_ == Use::Grab;
    shown_ =
        shown_ && !atOnce ? Mix(*shown_, wanted, 1 - std::exp(-kFollowRate * seconds)) : wanted;
    wasPressed_ = pressed;

    const Object& palm = *TrackedRig::Local()->rightPalm;
    Controller controller{.tracked = true};
    controller.palm = origin() * *shown_ * hand->object().pose().Inverse() * palm.pose();
    // This frame's palm is worked out from the last one's, so rounding errors would feed on
    // themselves.
    controller.palm.rotation = glm::normalize(controller.palm.rotation);
    // From beside the eye the ray could catch on something that the cursor passes.
    const vec3 start = controller.palm.position;
    const vec3 toTarget = target_ - start;
    const bool clear =
        use_ == Use::Point && glm::dot(toTarget, cursor.direction) > kFingerGap &&
        !Physics::Get().Raycast({start, glm::normalize(toTarget)}, glm::length(toTarget) - 0.01F,
                                StraightPointer::Hits);
    controller.aim = clear ? Pose{start, LookRotation(toTarget)}
                           : Pose{cursor.At(0.3F), LookRotation(cursor.direction)};
    controller.grip = pressed && use_ == Use::Grab ? 1 : 0;
    controller.trigger = pressed && use_ != Use::Push ? 1 : 0;
    return controller;
}

Pose CursorGuide::Approach(const Pose& head, const Ray& cursor, const Interactor& hand,
                           bool pressed) {
    const auto hit =
        Physics::Get().Raycast(cursor, StraightPointer::kLength, [](const Collider& c) {
            return StraightPointer::Hits(c) || c.object().Find<PushTarget>();
        });
    target_ = hit ? hit->point : cursor.At(StraightPointer::kLength);
    const bool near = hit && hit->distance <= kLongestReach;
    const Interactable* part =
        near && !hit->collider->trigger ? Interactable::Of(*hit->collider) : nullptr;
    const bool push = near && hit->collider->object().Find<PushTarget>();
    const Use use = push ? Use::Push : part && part->grabbable() ? Use::Grab : Use::Point;
    if (!wasPressed_) use_ = use;

    if (use_ == Use::Grab && use == Use::Grab) {
        grabDistance_ = hit->distance;
        heldRotation_ = part->object().rotation();
        return {hit->point, Reaching(head)};
    }
    if (use_ == Use::Push && push) {
        if (pressed && !wasPressed_) pushLeft_ = kShortestPush;
        const float gap = pressed || pushLeft_ > 0 ? 0.004F : kFingerGap;
        const Object& button = hit->collider->object();
        const Pose finger{hit->collider->pose().position - button.forward() * gap,
                          button.rotation() * Euler({10, 15, 70})};
        const vec3 tip = hand.object().pose().Inverse() * hand.fingertip->pose().position;
        return finger * Pose{-tip};
    }
    // A panel right before the user must not be poked by the resting hand.
    const float room = hit ? std::clamp(hit->distance - 0.25F, 0.25F, 0.5F) / 0.5F : 1;
    const vec3 rest = head * (kRestingPlace * room);
    return {rest, LookRotation(target_ - rest) * Euler({0, 0, 35})};
}

Pose CursorGuide::Carry(const Ray& cursor, const Interactor& hand) const {
    const Interactable& part = *hand.held();
    const Pose grip = hand.object().pose();
    if (const Drive* drive = Drive::WorkedBy(part))
        return {AlongDrive(*drive, grip.position, cursor), grip.rotation};
    if (!part.followsHand) return {cursor.At(grabDistance_), grip.rotation};

    const Pose inPart = part.object().pose().Inverse() * grip;
    const auto place = Physics::Get().Raycast(cursor, kLongestReach, [&](const Collider& c) {
        const SnapZone* zone = c.object().FindInParents<SnapZone>();
        return c.trigger &&
               (zone ? zone->Accepts(part) && zone->open() : !!c.object().Find<WorkSurface>());
    });
    if (const SnapZone* zone =
            place ? place->collider->object().FindInParents<SnapZone>() : nullptr) {
        const Pose seat = zone->object().pose();
        return Pose{seat.position + kUp * kHoverAboveSeat, seat.rotation} * inPart;
    }

    const auto surface = Physics::Get().Raycast(cursor, kLongestReach, IsFixed);
    if (place) {
        const vec3 point = surface ? surface->point + surface->normal * 0.03F : place->point;
        return Pose{place->collider->ClosestPoint(point), heldRotation_} * inPart;
    }
    const float room = surface ? surface->distance - kFingerGap : kInfinity;
    return {cursor.At(std::min(grabDistance_, room)), heldRotation_ * inPart.rotation};
}

}  // namespace varnel
