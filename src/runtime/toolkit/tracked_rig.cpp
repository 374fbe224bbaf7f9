#include "runtime/toolkit/tracked_rig.h"

#include "runtime/core/clock.h"
#include "runtime/toolkit/footing.h"

namespace varnel {
namespace {

constexpr float kClimbingSpeed = 1.5F;
// Rays that start at other heights find a model's top some millimetres apart, so a floor nearer
// than this is the one the user stands on: otherwise they would bob between those heights.
constexpr float kOnTheFloor = 0.01F;

// A controller that drops out for a moment leaves its hand where it was, with what it holds.
void Follow(const Controller& controller, Object& palm, Object& aim) {
    if (!controller.tracked) return;
    palm.SetLocalPose(controller.palm);
    aim.SetLocalPose(controller.aim);
    palm.SetActive(true);
    aim.SetActive(true);
}

}  // namespace

REGISTER_TYPE(TrackedRig);

vec3 TrackedRig::feet() const {
    return Flat(head->position()) + kUp * origin->position().y;
}

void TrackedRig::PlaceAt(vec3 position, std::optional<quat> facing) {
    if (provisional_) provisional_ = Pose{position, facing.value_or(provisional_->rotation)};
    if (facing) {
        origin->SetRotation(Euler({0, Heading(*facing) - Heading(head->localRotation()), 0}));
        suggestedPitch = EulerAngles(*facing).x;
    }
    origin->SetPosition(origin->position() + position - feet());
}

void TrackedRig::OnCreate() {
    Input::Get().Received.Add(this, &TrackedRig::Track);
    head->SetLocalPose(Input::Get().frame().head);
    provisional_.emplace();
    PlaceAt(origin->position(), origin->rotation());
}

void TrackedRig::Track() {
    if (!running()) return;
    const InputFrame& frame = Input::Get().frame();
    head->SetLocalPose(frame.head);
    // Wherever the user is in their room, they begin where the rig was put.
    if (provisional_ && frame.headTracked) {
        const Pose start = *std::exchange(provisional_, std::nullopt);
        PlaceAt(start.position, start.rotation);
    }
    Follow(frame.hand(Side::Left), *leftPalm, *leftAim);
    Follow(frame.hand(Side::Right), *rightPalm, *rightAim);
}

void TrackedRig::OnUpdate() {
    const std::optional<float> floor = FloorHeight(feet());
    if (!floor) return;
    vec3 position = origin->position();
    if (std::abs(position.y - *floor) < kOnTheFloor) return;
    position.y = MoveTowards(position.y, *floor, kClimbingSpeed * FrameTime());
    origin->SetPosition(position);
}

}  // namespace varnel
