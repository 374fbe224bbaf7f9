/*
 * Turns a person's goals into head and hand poses of the scripted headset, a bounded bit per
 * frame. The tasks for walking and reaching set path_, gaze_, bendTo_ and arms_ and then wait,
 * while Step reads these and does the moving; a walk would not end without it. Goals are kept in
 * the world and brought into the space of the rig's origin each frame, since the headset's input
 * is relative to that. A teleport wipes the goals, which also ends a walk that a task is waiting
 * for.
 */
#include "walkthrough/body.h"

#include "runtime/core/clock.h"
#include "runtime/toolkit/tracked_rig.h"
#include "walkthrough/route.h"

namespace varnel::walkthrough {
namespace {

constexpr float kFrame = ScriptedHeadset::kFrameTime;
constexpr float kWalkingSpeed = 1;
constexpr float kBendingSpeed = 1;
constexpr float kHandSpeed = 1.2F;
constexpr float kTurningSpeed = 200;
constexpr float kStandingHeight = 1.65F;
constexpr float kKneelingHeight = 0.7F;
constexpr float kShoulderDrop = 0.2F;
constexpr float kLowestRest = 0.3F;
constexpr float kArmLength = 0.75F;
constexpr float kComfortableReach = 0.66F;
constexpr float kButtonTime = 0.12F;
// So near a place, one stands there.
constexpr float kThere = 0.09F;

// Keeps the eyes 0.6 above the work, within kneeling and standing height: work at 0.9 gives 1.5,
// work on the floor gives 0.7.
float HeadHeightFor(float workHeight) {
    return std::clamp(workHeight + 0.6F, kKneelingHeight, kStandingHeight);
}

quat TurnToward(quat from, quat to, float degrees) {
    // A quaternion and its negative are the same rotation, hence the abs; the min keeps a dot
    // rounded above 1 from turning acos into NaN.
    const float apart = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0F)));
    return apart <= degrees ? to : glm::normalize(glm::slerp(from, to, degrees / apart));
}

}  // namespace

// Lets one frame pass before it first asks, and does not tell whether the condition or the time
// limit ended it.
Task WaitFor(const Owner&, std::function<bool()> done, float seconds) {
    const double limit = Now() + seconds;
    do {
        co_await NextFrame();
    } while (!done() && Now() < limit);
}

Interactor& Body::hand(Side side) {
    Interactor* hand = Interactor::OnSide(side);
    if (!hand) throw Error("The user has no hands in this scene");
    return *hand;
}

void Body::Step() {
    const TrackedRig* rig = TrackedRig::Local();
    if (!rig) return;
    NoticeTeleport();
    const Pose origin = rig->origin->pose();
    const vec3 before = headset_.input.head.position;
    MoveHead(origin);
    for (const Side side : {Side::Left, Side::Right}) {
        MoveArm(side, origin, headset_.input.head.position - before);
    }
}

void Body::NoticeTeleport() {
    TrackedRig& rig = *TrackedRig::Local();
    const std::optional<float> pitch = std::exchange(rig.suggestedPitch, std::nullopt);
    const vec3 origin = rig.origin->position();
    // Both exchanges have run by now, so a pitch is used once; a change of the origin's height
    // alone is no teleport.
    if (Flat(std::exchange(lastOrigin_, origin)) == Flat(origin) && !pitch) return;
    home_ = {rig.feet(), Euler({pitch.value_or(EulerAngles(home_.rotation).x),
                                Heading(rig.head->rotation()), 0})};
    path_.clear();
    arms_ = {};
    gaze_ = bendTo_ = std::nullopt;
}

void Body::MoveHead(const Pose& origin) {
    Pose& head = headset_.input.head;
    const Pose toLocal = origin.Inverse();
    if (walking()) {
        const vec3 next = Flat(toLocal * path_.front()) + kUp * head.position.y;
        head.position = MoveTowards(head.position, next, kWalkingSpeed * kFrame);
        if (head.position == next) path_.pop_front();
    }
    const float height =
        bendTo_ && !walking() ? HeadHeightFor((toLocal * *bendTo_).y) : kStandingHeight;
    head.position.y = MoveTowards(head.position.y, height, kBendingSpeed * kFrame);
    const quat facing =
        gaze_ ? LookRotation(toLocal * *gaze_ - head.position) : toLocal.rotation * home_.rotation;
    head.rotation = TurnToward(head.rotation, facing, kTurningSpeed * kFrame);
}

void Body::MoveArm(Side side, const Pose& origin, vec3 carried) {
    Controller& controller = headset_.input.hand(side);
    Arm& limb = arm(side);
    const Pose& head = headset_.input.head;
    const Pose shoulders{head.position - kUp * kShoulderDrop,
                         Euler({0, Heading(head.rotation), 0})};
    const float outward = side == Side::Right ? 1 : -1;
    const Interactor* interactor = Interactor::OnSide(side);

    Pose goal = shoulders * Pose{{0.25F * outward, -0.6F, 0}, Euler({-70, 0, 0})};
    goal.position.y = std::max(goal.position.y, kLowestRest);
    if (limb.goal) {
        // The goal is for the interactor's object, so its offset from the palm is taken out.
        goal = origin.Inverse() * *limb.goal * interactor->object().localPose().Inverse();
    } else if (limb.aim) {
        goal.position = shoulders * vec3(0.2F * outward, -0.2F, -0.3F);
        goal.rotation = LookRotation(origin.Inverse() * *limb.aim - goal.position);
    } else if (interactor && interactor->held()) {
        goal = {shoulders * vec3(0.25F * outward, -0.35F, -0.3F), controller.palm.rotation};
    }
    // A hand that was not tracked yet starts at its goal instead of travelling there from a
    // meaningless pose.
    const Pose before = std::exchange(controller.tracked, true) ? controller.palm : goal;
    const vec3 moved = MoveTowards(before.position + carried, goal.position, kHandSpeed * kFrame);
    // Going from the shoulder toward the wanted place by at most an arm's length caps the reach: a
    // place 1 away ends at 0.75.
    controller.palm = {MoveTowards(shoulders.position, moved, kArmLength),
                       TurnToward(before.rotation, goal.rotation, kTurningSpeed * kFrame)};
    controller.aim = controller.palm;
    // The body's own shift counts too, so a wait for stillness goes on while bending may still
    // bring the hand nearer.
    limb.moved = glm::distance(controller.palm.position, before.position) +
                 glm::length(controller.palm.rotation - before.rotation) + glm::length(carried);
}

Task Body::Approach(vec3 point) {
    // Zero means a good place to stand. For a point 1 above the feet the shoulder is at 1.4, so
    // feet between 0.2 and about 0.52 away on the flat will do.
    const auto shortfall = [point](vec3 feet) {
        const vec3 shoulder = feet + kUp * (HeadHeightFor(point.y - feet.y) - kShoulderDrop);
        const float crowding = 0.2F - glm::length(Flat(point - feet));
        return std::max({glm::distance(shoulder, point) - kComfortableReach, crowding, 0.0F});
    };
    path_ = FindRoute(TrackedRig::Local()->feet(), shortfall);
    gaze_ = bendTo_ = point;
    while (walking()) co_await NextFrame();
}

void Body::StepBack() {
    arms_ = {};
    if (!std::exchange(gaze_, std::nullopt) && !bendTo_) return;
    bendTo_.reset();
    const auto shortfall = [this](vec3 feet) {
        return std::max(glm::length(Flat(feet - home_.position)) - kThere, 0.0F);
    };
    path_ = FindRoute(TrackedRig::Local()->feet(), shortfall);
    // Ending on home itself keeps an error of up to kThere from remaining.
    if (walking() && shortfall(path_.back()) == 0) path_.back() = home_.position;
}

Task Body::WalkTo(vec3 feet) {
    gaze_ = bendTo_ = std::nullopt;
    path_ = FindRoute(TrackedRig::Local()->feet(), [feet](vec3 at) {
        return std::max(glm::length(Flat(at - feet)) - kThere, 0.0F);
    });
    while (walking()) co_await NextFrame();
}

Task Body::MoveHand(Side side, Pose goal) {
    // Infinity keeps the wait from ending before Step has measured a first movement.
    arm(side) = {.goal = goal, .moved = kInfinity};
    const auto still = [this, side] { return arm(side).moved < 1e-4F; };
    co_await WaitFor(*this, still, 6);
}

Task Body::Grip(Side side, bool closed) {
    headset_.input.hand(side).grip = closed ? 1 : 0;
    co_await Delay(kButtonTime);
}

Task Body::Click(Side side, vec3 target, int times) {
    gaze_ = target;
    arm(side) = {.aim = target, .moved = kInfinity};
    const auto still = [this, side] { return arm(side).moved < 1e-4F; };
    co_await WaitFor(*this, still, 4);
    // Even turns pull the trigger and odd ones release it, so it ends released: two clicks give 1,
    // 0, 1, 0.
    for (int i = 0; i < 2 * times; ++i) {
        headset_.input.hand(side).trigger = i % 2 == 0 ? 1 : 0;
        co_await Delay(kButtonTime);
    }
}

Task Body::Poke(Side side, Ref<Object> target) {
    const Pose face = target->pose();
    // A panel that stays near the user is in reach already, and would go along with them.
    if (glm::distance(TrackedRig::Local()->head->position(), face.position) > kArmLength + 0.1F) {
        co_await Approach(face * vec3(0, 0, 0.1F));
    }
    // The fingertip comes to 0.108 before the middle, then 0.008, then back. Subtracting its
    // offset within the hand makes the tip, not the grabbing point, arrive there.
    for (const float gap : {0.1F, 0.0F, 0.1F}) {
        const vec3 tip =
            hand(side).object().pose().Inverse() * hand(side).fingertip->pose().position;
        co_await MoveHand(side, target->pose() * Pose{vec3(0, 0, gap + 0.008F) - tip});
        co_await Delay(kButtonTime);
    }
    RestHand(side);
}

}  // namespace varnel::walkthrough
