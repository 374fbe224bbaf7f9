/*
 * Checks what the hand model does while the hand grips, carries and steers things. The scripted
 * body moves the right hand and closes its grip, and the tests then read the resulting poses from
 * the rig's HandController. Finger curl is measured in the palm's own frame, so that moving the
 * arm does not change it.
 */
#include "support/hands_test.h"

#include "engine/interaction/hand_controller.h"
#include "engine/interaction/joysticks.h"
#include "engine/ui/tilt_pad.h"

namespace varnel {
namespace {

class Hands : public HandsTest {
protected:
    static HandController& controller() { return rig().rightPalm->Get<HandController>(); }
    static vec3 Fingertip() {
        // The inverse of the palm's pose takes the world position of the tip into the palm's
        // frame. Forward is -z, so a larger z means that the tip has drawn back towards the palm.
        return rig().rightPalm->pose().Inverse() *
               controller().handInteractor->fingertip->pose().position;
    }
};

TEST_F(Hands, FingersFollowTheGripAndThenThePartsOwnPose) {
    Make(
        "{use: grabbable, name: pen, model: hardware/split_key, grip: GrabPoint, at: [0.3, 1.2, "
        "-0.4]}");
    const vec3 open = Fingertip();
    Await(body.Grip(Side::Right, true));
    EXPECT_GT(Fingertip().z, open.z + 0.05) << "a fist";
    Take("pen");
    EXPECT_LT(Fingertip().z, open.z + 0.001) << "pointing, although the grip is closed";
    LetGo();
    EXPECT_THAT(Fingertip(), IsNear(open, 1e-4));
}

TEST_F(Hands, TheModelSitsOnAnAttachPointUntilTheHandIsPulledAway) {
    Make(R"(
        {use: grabbable, name: bar, model: workshop/bar, at: [0, 1.1, -0.4], scale: 1.5, AngularDrive: {to: 10},
         SnapAttach: {SnapAttachTransform_LeftHand: knob, SnapAttachTransform_RightHand: knob, grabDistance: 0.2},
         children: [{id: knob, at: [0.185, 0.08, 0]}]})");
    const Object& model = *controller().handGfxContainer;
    Take("bar");
    // The model leaves the palm for the knob, but must not take on the bar's scale of 1.5, hence
    // the check for a scale of 1.
    EXPECT_THAT(model.position(), IsNear(Named("knob").position(), 1e-4));
    EXPECT_THAT(model.scale(), IsNear(vec3(1), 1e-4));
    // The knob starts at 1.5 times its offset from the bar, about (0.28, 1.22, -0.4). The new
    // place is some 0.4 away from that, twice the grabDistance, so the grab has to break.
    Await(body.MoveHand(Side::Right, {{0.3, 1.2, 0}}));
    EXPECT_FALSE(Named<Interactable>("bar").grabbed());
    EXPECT_THAT(model.position(), IsNear(rig().rightPalm->position(), 1e-4));
}

TEST_F(Hands, APartWithHandlesTurnsIntoTheHand) {
    Make(R"(
        {use: grabbable, name: hammer, model: workshop/hammer, at: [0.2, 1.1, -0.6], ObjectRelations: {},
         Interactable: {orientationHandles: .},
         FillOrientationHandles: {LeftOrientationHandle: ., RightOrientationHandle: shaft},
         children: [{id: shaft, at: [0, 0, 0.1], turn: [90, 0, 0]}]})");
    Take("hammer");
    const Object& hand = controller().handInteractor->object();
    // The hammer's own origin is the left hand's handle, and the shaft lies 0.1 from it with a
    // quarter turn. Matching both place and direction shows that the right hand's handle was used.
    EXPECT_THAT(Named("shaft").position(), IsNear(hand.position(), 1e-4));
    EXPECT_THAT(Named("shaft").forward(), IsNear(hand.forward(), 1e-4));
}

TEST_F(Hands, ThePrimaryButtonCyclesTheGlovesWhoseFingersStillCurl) {
    Make(
        "HandSelector: {LeftHandGfxContainer: PlayerRig/leftHand/models, RightHandGfxContainer: "
        "PlayerRig/rightHand/models, ChangeHands: true}");
    Frame();
    // The first glove is shown at the start, so the presses lead to 1, 2, back to 0, and 1 again.
    // The button is released before the check, which also shows that letting go does not change
    // the glove.
    for (const size_t shown : {1, 2, 0, 1}) {
        for (const bool down : {true, false}) {
            right().primary = down;
            Frame();
        }
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(controller().handGfxContainer->Child(i).active(), i == shown);
    }
    const vec3 open = Fingertip();
    Await(body.Grip(Side::Right, true));
    // The cycle ended on a glove other than the first, so the fingertip must by now be one that
    // runs on the glove in use.
    EXPECT_TRUE(controller().handInteractor->fingertip->running());
    EXPECT_GT(Fingertip().z, open.z + 0.05);
}

// Each stick's pad shows its tilt as a dot that leans the way that the knob does, as the user sees
// the pad, and that comes back to the middle with the stick.
TEST_F(Hands, BothJoysticksGiveTenthsAndComeBackToRest) {
    Make("{use: workshop/widgets, at: [0.5, 0, -0.7]}");
    for (const auto& [stick, handle] :
         {std::pair("jointed", "workshop/knob"), {"free", "handle"}}) {
        SCOPED_TRACE(stick);
        const auto& joystick = Named<JoystickBase>(stick);
        const Object& pad = Named(std::string(stick) + "Axes");
        const Object& dot = *pad.Get<TiltPad>().dot;
        // A quarter turn about x takes forward to straight up, so the knob rests 0.14 above the
        // pivot.
        const vec3 knobAtRest = joystick.object().position() + Euler({90, 0, 0}) * kForward * 0.14F;
        // Moves the hand on a sphere of radius 0.14 about the pivot, so that a held knob can
        // follow it, and returns the axes that result.
        const auto tilt = [&](vec3 degrees) {
            const vec3 way = Euler({90, 0, 0}) * Euler(degrees) * kForward;
            Await(body.MoveHand(Side::Right, {joystick.object().position() + way * 0.14F}));
            return vec2(joystick.HorizontalAxis, joystick.VerticalAxis);
        };
        // Splits a shift in the world into its parts along the pad's right and up, which makes the
        // knob and the dot comparable however the pad is turned.
        const auto onPad = [&](vec3 shift) {
            return vec2(glm::dot(shift, pad.rotation() * vec3(1, 0, 0)),
                        glm::dot(shift, pad.rotation() * kUp));
        };
        Await(body.Approach(Named(handle).position()));
        // The hand goes to the upright position before it grips, so that the stick is taken hold
        // of without a tilt.
        tilt({0, 0, 0});
        Await(body.Grip(Side::Right, true));
        // The readings agree with a full travel of 30 degrees: 25 gives 0.83, read as 0.8, 15
        // gives a half, and 60 is held at 1. Turning about y drives the horizontal axis with the
        // opposite sign.
        EXPECT_EQ(tilt({25, 0, 0}), vec2(0, 0.8F));
        EXPECT_EQ(tilt({-60, 15, 0}), vec2(-0.5F, -1));
        Frame();
        const vec2 knob = onPad(Named(handle).position() - knobAtRest);
        const vec2 shown = onPad(dot.position() - pad.position());
        // Knob and dot move by different lengths, so only the direction is compared: the product
        // is positive when both have the same sign.
        EXPECT_GT(knob.x * shown.x, 0) << "across";
        EXPECT_GT(knob.y * shown.y, 0) << "along";
        LetGo();
        Wait(1);
        EXPECT_EQ(dot.localPosition(), vec3(0));
    }
}

}  // namespace
}  // namespace varnel
