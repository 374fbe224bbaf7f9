#include "engine/interaction/player_rig.h"
#include "runtime/toolkit/footing.h"
#include "runtime/ui/image.h"
#include "support/hands_test.h"

namespace varnel {
namespace {

using Moving = HandsTest;

TEST_F(Moving, ATeleportPutsTheHeadOverTheAnchorWhereverOneIsInTheRoom) {
    Await(body.Approach({1.5, 1.2, 1}));
    ASSERT_GT(glm::length(Flat(headset.input.head.position)), 0.5);
    PlayerRig::Local()->GetTeleporter()->Teleport(Make("{at: [-2, 0, 1], turn: [0, 90, 0]}"));
    EXPECT_THAT(rig().feet(), IsNear(vec3(-2, 0, 1), 1e-3));
    EXPECT_NEAR(Heading(rig().head->rotation()), 90, 0.1);
}

TEST_F(Moving, TheArcTeleportsOnlyOntoAFloor) {
    const auto flick = [&](vec3 toward) {
        Await(body.Click(Side::Right, toward, 0));
        right().stick.y = 1;
        Wait(0.2);
        right().stick.y = 0;
        Wait(0.2);
    };
    Make("{at: [1.5, 0.2, 0], Collider: {box: [2, 0.4, 2]}}");
    flick({1.5, 0.5, 0});
    EXPECT_THAT(rig().feet(), IsNear(vec3(0), 1e-3));
    flick({0, 1.2, -2});
    EXPECT_THAT(rig().feet(), IsNear(vec3(0, 0, -2.4), 0.4));
}

TEST_F(Moving, OneStepsOntoADeckButNotThroughAWallOrOffAnEdge) {
    Make("{at: [0, 0.2, -1.5], Collider: {box: [2, 0.4, 1], floor: true}}");
    Make("{at: [2, 1, 0], Collider: {box: [0.1, 2, 6]}}");
    Await(body.Approach({0, 1.6, -2.1}));
    Wait(1);
    EXPECT_NEAR(rig().feet().y, 0.4, 0.01);
    EXPECT_FALSE(CanStandAt({1.8, 0, 0}));
    EXPECT_FALSE(CanStandAt({-3.4, 0, 0}));
}

// A platform with a step board at its far end, as on a scaffold. A user who steps up onto the board
// and walks on past its side before the climb is over is left between the two levels.
TEST_F(Moving, OneBetweenTwoLevelsComesDownOntoTheLowerBesideTheHigher) {
    Make(R"(
        children:
          - at: [0, 1, 0.075]
            Collider: {box: [0.5, 0.04, 0.75], center: [0, -0.02, 0], floor: true}
          - at: [0, 1.5, 0.27]
            Collider: {box: [0.5, 0.04, 0.28], center: [0, -0.02, 0], floor: true})");
    EXPECT_NEAR(FloorHeight({0.4, 1, 0.3}).value_or(-1), 1, 1e-3);
    EXPECT_NEAR(FloorHeight({0.4, 1.5, 0.3}).value_or(-1), 1.5, 1e-3);
    rig().PlaceAt({0.4, 1.3, 0.3}, {});
    Wait(1);
    EXPECT_NEAR(rig().feet().y, 1, 1e-3);
}

// Rays that start at other heights find a model's top some millimetres apart. A user who stands
// beside the edge of the kneeling boards stays at one height, and does not bob between those.
TEST_F(Moving, OneBesideTheEdgeOfBoardsStandsStill) {
    Make("{Collider: {fit: csg/kneeling_boards, floor: true}}");
    rig().PlaceAt({1.28, 0.03, 0}, {});
    Wait(1);
    float bob = 0;
    for (float before = rig().origin->position().y, frames = 0; frames < 50; ++frames) {
        Frame();
        bob = std::max(bob, std::abs(rig().origin->position().y - before));
        before = rig().origin->position().y;
    }
    EXPECT_LT(bob, 1e-4F);
}

// A part that a hand may still take is no floor, nor is anything while it moves: a part easing into
// its seat, or a deck that a step raises. Each is one once it is locked and has come to rest.
TEST_F(Moving, OnlyWhatIsLockedAndStillIsAFloor) {
    auto& board = *Make(R"(
        use: grabbable
        model: site/arrow
        hold: {box: [1, 0.04, 1], center: [0, -0.02, 0], floor: true}
        at: [0, 0.3, 0])")
                       .Find<Interactable>();
    Object& deck = Make(
        "{at: [2, 0.3, 0], Collider: {box: [1, 0.04, 1], center: [0, -0.02, 0], floor: true}}");
    const auto floor = [](float x, float feet) { return FloorHeight({x, feet, 0}).value_or(-1); };
    EXPECT_NEAR(floor(0, 0), 0, 1e-3);
    board.DisableGrab();
    EXPECT_NEAR(floor(0, 0), 0.3, 1e-3);
    board.GlideTo({vec3(0, 0.5, 0), kNoRotation});
    Wait(0.05);
    EXPECT_NEAR(floor(0, 0), 0, 1e-3);
    EXPECT_NEAR(rig().feet().y, 0, 1e-3);
    Wait(2);
    EXPECT_NEAR(floor(0, 0.3), 0.5, 1e-3);

    for (int i = 0; i < 10; ++i) {
        deck.SetPosition(deck.position() + kUp * 0.01F);
        Frame();
        EXPECT_NEAR(floor(2, 0), 0, 1e-3);
    }
    Wait(0.2);
    EXPECT_NEAR(floor(2, 0), 0.4, 1e-3);
}

TEST_F(Moving, TheRigsTeleportIsDarkForASecondAndThenClearsAgain) {
    PlayerRig& player = *PlayerRig::Local();
    const auto darkness = [] { return Named<Image>("FadeOutCanvas").color.a; };
    for (const float x : {1.0F, 2.0F}) {
        player.TeleportPlayer(Make(fmt::format("at: [{}, 0, 0]", x)));
        player.TeleportPlayer(Make("at: [-2, 0, 0]"));
        Wait(0.9);
        EXPECT_EQ(darkness(), 1);
        EXPECT_NEAR(rig().feet().x, x - 1, 1e-3);
        Wait(0.7);
        EXPECT_EQ(darkness(), 0);
        EXPECT_NEAR(rig().feet().x, x, 1e-3);
    }
    EXPECT_EQ(Logged("Player is already teleporting, suspending new teleport ask"), 2);
}

}  // namespace
}  // namespace varnel
