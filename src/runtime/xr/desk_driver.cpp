#include "runtime/xr/desk_driver.h"

#include <algorithm>

namespace varnel {
namespace {

constexpr float kWalkingSpeed = 1.2F;
constexpr float kCrouchingSpeed = 2.5F;
constexpr float kCrouchingHeight = 0.9F;
constexpr float kDegreesPerPixel = 0.2F;
constexpr float kSteepestPitch = 88;
// A frame that took longer, as while a window is dragged, does not carry the user further.
constexpr float kLongestStep = 0.1F;

}  // namespace

InputFrame DeskDriver::Drive(const Desk& desk, float seconds, glm::ivec2 window) {
    Move(desk, std::min(seconds, kLongestStep));
    InputFrame frame{.seconds = seconds, .head = head(), .typed = desk.typed, .quit = desk.closed};
    if (!Input::Get().typing) frame.development = desk.development;

    const Pose origin = surroundings_.origin();
    const View view{origin * frame.head, Field(window)};
    Controller& hand = frame.hand(Side::Right);
    hand =
        surroundings_.GuideHand(view.eye, view.RayThrough(desk.cursor), desk.leftButton, seconds);
    hand.palm = origin.Inverse() * hand.palm;
    hand.aim = origin.Inverse() * hand.aim;
    hand.primary = !Input::Get().typing && desk.Held('E');
    frame.scroll = desk.wheel;
    return frame;
}

void DeskDriver::Move(const Desk& desk, float seconds) {
    pitch_ = surroundings_.TakePitch().value_or(pitch_);
    heading_ -= desk.look.x * kDegreesPerPixel;
    pitch_ = std::clamp(pitch_ - desk.look.y * kDegreesPerPixel, -kSteepestPitch, kSteepestPitch);
    if (Input::Get().typing) return;

    const float height = desk.Held('C') ? kCrouchingHeight : InputFrame().head.position.y;
    position_.y = MoveTowards(position_.y, height, kCrouchingSpeed * seconds);
    const vec3 keys(desk.Held('D') - desk.Held('A'), 0, desk.Held('S') - desk.Held('W'));
    if (keys == vec3(0)) return;
    const Pose origin = surroundings_.origin();
    // Somebody who stands where nobody could, as in a part that has appeared round them, may walk
    // out of it.
    const bool trapped = !surroundings_.CanStand(origin * position_);
    // A step that is blocked is tried to either side, so that one slides along a wall.
    for (const float swerve : {0.0F, 40.0F, -40.0F, 70.0F, -70.0F}) {
        const float length = kWalkingSpeed * seconds * glm::cos(glm::radians(swerve));
        const vec3 next =
            position_ + Euler({0, heading_ + swerve, 0}) * glm::normalize(keys) * length;
        if (trapped || surroundings_.CanStand(origin * next)) {
            position_ = next;
            return;
        }
    }
}

}  // namespace varnel
