#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "runtime/toolkit/interactor.h"
#include "runtime/xr/scripted_headset.h"

namespace varnel::walkthrough {

/// A person in a scripted headset. They move at a human's speed and reach no further than one, and
/// they act on the scene through nothing else. Places are given in the world.
class Body : public Owner {
public:
    explicit Body(ScriptedHeadset& headset) : headset_(headset) {}

    /// Moves toward the goals by one frame. Call it before every frame.
    void Step();

    /// Walks to where the point is in reach, or as near as one can get, and bends to it.
    Task Approach(vec3 point);
    /// Sets off for the place of the last teleport, to stand there facing the work.
    void StepBack();
    /// Walks to stand at a place, or as near to it as one can get.
    Task WalkTo(vec3 feet);
    bool walking() const { return !path_.empty(); }
    void LookAt(vec3 point) { gaze_ = point; }
    /// Where they stand, and the way they face while nothing draws their eyes: as the scene put
    /// them there.
    const Pose& home() const { return home_; }

    /// Brings a hand's grabbing point to a pose. It ends when that is there or can get no nearer.
    Task MoveHand(Side side, Pose goal);
    void RestHand(Side side) { arm(side) = {}; }
    /// Squeezes or opens the grip, and waits for the scene to notice.
    Task Grip(Side side, bool closed);
    /// Points the ray at something and pulls the trigger.
    Task Click(Side side, vec3 target, int times = 1);
    /// Touches an object's middle with a fingertip, from its front, and draws back.
    Task Poke(Side side, Ref<Object> target);

    static Interactor& hand(Side side);

private:
    struct Arm {
        std::optional<Pose> goal;
        std::optional<vec3> aim;
        float moved = 0;
    };

    Arm& arm(Side side) { return arms_[static_cast<size_t>(side)]; }
    void NoticeTeleport();
    void MoveHead(const Pose& origin);
    void MoveArm(Side side, const Pose& origin, vec3 carried);

    ScriptedHeadset& headset_;
    std::array<Arm, 2> arms_;
    std::deque<vec3> path_;
    std::optional<vec3> gaze_;
    std::optional<vec3> bendTo_;
    Pose home_;
    vec3 lastOrigin_{0};
};

/// Waits until `done` holds, but at most `seconds`.
Task WaitFor(const Owner& owner, std::function<bool()> done, float seconds);

}  // namespace varnel::walkthrough
