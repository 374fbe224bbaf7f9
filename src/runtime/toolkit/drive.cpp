/*
 * Turns the pull of a hand on a handle into a value from 0 to 1, and moves the object to match.
 * OnUpdate measures the pull and SetValue moves the object and raises the events. The angular and
 * linear kinds supply the motion for an amount, and the amount between two hand positions.
 */
#include "runtime/toolkit/drive.h"

#include <cmath>

#include "runtime/core/clock.h"

namespace varnel {
namespace {

constexpr float kSettlingSpeed = 1.5F;
constexpr float kLimitMargin = 0.02F;
// So close to the pivot, a tremble of the hand would spin the drive.
constexpr float kShortestLever = 0.015F;

vec3 Along(Axis axis) {
    return mat4(1)[axis];
}

}  // namespace

REGISTER_TYPE(AngularDrive);
REGISTER_TYPE(LinearDrive);

Drive* Drive::WorkedBy(const Interactable& part) {
    const auto found =
        std::ranges::find(Running(), &part, [](Drive* d) { return d->handle.get(); });
    return found == Running().end() ? nullptr : *found;
}

void Drive::Validate() {
    if (from == to) throw Error("a drive's 'from' and 'to' must differ");
    if (!handle) handle = object().GetInChildren<Interactable>(Hidden::Include);
    handle->followsHand = false;
}

void Drive::OnCreate() {
    rest_ = object().localPose();
    // The value at which the travel is zero, so that the drive starts where it was placed: from
    // -30 to 90 gives -30 / -120 = 0.25. A range without zero starts at the end nearer to it.
    value_ = std::clamp(from / (from - to), 0.0F, 1.0F);
    object().SetLocalPose(rest_ * Travelled(glm::mix(from, to, value_)));
}

Pose Drive::RestInWorld() const {
    // Undoes the travel made so far, which gives a frame that stays still while the object moves
    // within it.
    return object().pose() * Travelled(glm::mix(from, to, value_)).Inverse();
}

vec3 Drive::Carry(vec3 point, float value) const {
    return RestInWorld() * Travelled(glm::mix(from, to, value)) *
           (object().pose().Inverse() * point);
}

void Drive::OnUpdate() {
    const auto count = static_cast<float>(steps);
    const bool latched = latches && steps > 0 && std::round(value_ * count) == count;
    if (const Interactor* hand = handle->holder(); hand && !latched) {
        const vec3 point = RestInWorld().Inverse() * hand->object().position();
        // Kept unclamped, so that the handle stays with the hand: pulled to 1.3, the value stays 1
        // until the hand has come back by 0.3. A new hold starts from the present value and moves
        // nothing.
        pulled_ = lastHand_ ? pulled_ + TravelBetween(*lastHand_, point) / (to - from) : value_;
        lastHand_ = point;
        SetValue(std::clamp(pulled_, 0.0F, 1.0F));
        return;
    }
    lastHand_.reset();
    if (steps <= 0) return;
    // With 4 steps, a drive let go at 0.6 settles at 0.5, since 2.4 rounds to 2.
    SetValue(MoveTowards(value_, std::round(value_ * count) / count, kSettlingSpeed * FrameTime()));
}

void Drive::SetValue(float value) {
    const float before = std::exchange(value_, value);
    if (value == before) return;
    object().SetLocalPose(rest_ * Travelled(glm::mix(from, to, value)));
    ValueChanged(value);
    const auto step = [this](float at) { return std::round(at * static_cast<float>(steps)); };
    if (step(value) != step(before)) StepValueChanged(step(value));
    if (value <= kLimitMargin && before > kLimitMargin) MinimumReached();
    if (value >= 1 - kLimitMargin && before < 1 - kLimitMargin) MaximumReached();
}

Pose AngularDrive::Travelled(float amount) const {
    return {vec3(0), glm::angleAxis(glm::radians(amount), Along(axis))};
}

float AngularDrive::TravelBetween(vec3 a, vec3 b) const {
    // Only the part across the axis turns the drive. The angle found lies between -180 and 180
    // degrees, so longer turns rely on OnUpdate adding up the small ones.
    a[axis] = b[axis] = 0;
    if (std::min(glm::length(a), glm::length(b)) < kShortestLever) return 0;
    return glm::degrees(std::atan2(glm::cross(a, b)[axis], glm::dot(a, b)));
}

Pose LinearDrive::Travelled(float amount) const {
    return {Along(axis) * amount};
}

}  // namespace varnel
