#pragma once

#include "runtime/toolkit/tracked_rig.h"
#include "support/scene_test.h"
#include "walkthrough/handling.h"

namespace varnel {

/// A scene with a user in it, who stands at the origin and faces -Z.
class HandsTest : public SceneTest {
protected:
    HandsTest() { AddUser(); }

    void Take(std::string_view part, Side side = Side::Right) {
        Await(walkthrough::Take(body, side, Named<Interactable>(part)));
    }
    /// Brings what the right hand holds to a place, keeping its rotation.
    void CarryTo(vec3 position) {
        const quat rotation = walkthrough::Body::hand(Side::Right).held()->object().rotation();
        Await(walkthrough::Carry(body, Side::Right, {position, rotation}));
    }
    /// Moves the right hand in a straight line.
    void Shift(vec3 way) {
        const Pose hand = walkthrough::Body::hand(Side::Right).object().pose();
        Await(body.MoveHand(Side::Right, {hand.position + way, hand.rotation}));
    }
    void LetGo() { Await(walkthrough::LetGo(body)); }
    void Work(std::string_view drive, float value) {
        Await(walkthrough::WorkDrive(body, Side::Right, Named<Drive>(drive), value));
    }
    void Click(std::string_view target, int times = 1) {
        Await(body.Click(Side::Right, Named(target).position(), times));
    }
    void Poke(std::string_view target) { Await(body.Poke(Side::Right, Named(target))); }

    static TrackedRig& rig() { return *TrackedRig::Local(); }
    Controller& right() { return headset.input.hand(Side::Right); }
};

}  // namespace varnel
