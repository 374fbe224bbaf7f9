/*
 * Moves a simulated right hand through a small scene and checks what it can take, when it lets go
 * and where the part ends up. Each test starts from a fresh copy of the fixture's scene and adds
 * what else it needs. Actions take effect as frames pass, so a part is taken, carried and let go
 * in turn, then given time to settle or return before its place is checked.
 */
#include "runtime/render/mesh_renderer.h"
#include "support/hands_test.h"

namespace varnel {
namespace {

using testing::ElementsAre;

class Grabbing : public HandsTest {
protected:
    Grabbing() {
        // The YAML anchor gives both zones the same trigger sphere, so the second refuses the
        // clamp for what it accepts and not for a shorter reach. The clamp starts turned by 30
        // degrees, so a check of its direction can tell whether a zone also turned it.
        Make(R"(
            children:
              - {use: grabbable, name: clamp, model: rv_tray/clamp, at: [0.3, 1, -0.4], turn: [0, 30, 0]}
              - {use: ghost, id: mark, name: mark, model: rv_tray/clamp, active: true}
              - id: fitting
                at: [-0.3, 1, -0.5]
                Collider: &near {sphere: 0.12, trigger: true}
                SnapZone: {accepts: rv_tray/clamp, ghost: mark}
              - {id: wrong, at: [0, 1.3, -0.5], Collider: *near, SnapZone: {accepts: key}})");
    }

    static bool Bright() {
        return Named<MeshRenderer>("mark").material().GetColor(ColorProperty::_Color) != Color(1);
    }
};

TEST_F(Grabbing, TheGripHasItsThresholdsAndThePartDoesNotJump) {
    auto& part = Named<Interactable>("clamp");
    const Pose start = part.object().pose();
    const auto squeeze = [&](float grip) {
        right().grip = grip;
        Wait(0.05);
        return part.grabbed();
    };
    Await(body.MoveHand(Side::Right, {{0.3, 1.2, -0.4}}));
    EXPECT_FALSE(squeeze(1)) << "too far away";
    // The grip is still 1 from the failed squeeze, so the hand arrives closed and has to open
    // before it can take the part.
    Await(body.MoveHand(Side::Right, {{0.3, 1.1, -0.4}}));
    EXPECT_FALSE(part.grabbed()) << "a closed hand takes nothing";
    squeeze(0);
    EXPECT_FALSE(squeeze(0.65F));
    EXPECT_TRUE(squeeze(0.75F));
    EXPECT_THAT(part.object().position(), IsNear(start.position, 1e-4));
    EXPECT_THAT(part.object().forward(), IsNear(start.forward(), 1e-4));
    // A held part stays at 0.55, though 0.65 was too little to take it. The gap keeps a wavering
    // grip from dropping and retaking the part.
    EXPECT_TRUE(squeeze(0.55F));
    EXPECT_FALSE(squeeze(0.45F));
}

TEST_F(Grabbing, OnlyTheFittingZoneTakesAPartAndOnlyWhenItIsLetGo) {
    auto& zone = Named<SnapZone>("fitting");
    std::string events;
    zone.Entered.Add(&owner, [&] { events += "entered "; });
    zone.Snapped.Add(&owner, [&] { events += "snapped "; });
    zone.Unsnapped.Add(&owner, [&] { events += "unsnapped "; });
    zone.Exited.Add(&owner, [&] { events += "exited "; });

    Take("clamp");
    // This is 0.02 from the middle of the wrong zone, so a snap would shift the part by more than
    // the 0.01 allowed below.
    CarryTo({0.02, 1.3, -0.5});
    EXPECT_FALSE(Bright());
    LetGo();
    Wait(1);
    EXPECT_FALSE(Named<SnapZone>("wrong").snappedObject());
    EXPECT_THAT(Named("clamp").position(), IsNear(vec3(0.02, 1.3, -0.5), 0.01));

    Take("clamp");
    // Off by 0.05 in x and y, the part is about 0.07 from the zone's middle, within the radius of
    // 0.12.
    CarryTo({-0.25, 1.05, -0.5});
    EXPECT_TRUE(Bright());
    EXPECT_EQ(events, "entered ");
    LetGo();
    Wait(0.5);
    EXPECT_EQ(zone.snappedObject().get(), &Named("clamp"));
    EXPECT_THAT(Named("clamp").position(), IsNear(zone.object().position(), 1e-5));
    EXPECT_THAT(Named("clamp").forward(), IsNear(kForward, 1e-4));

    Take("clamp");
    CarryTo({0.3, 1, -0.4});
    EXPECT_EQ(events, "entered snapped unsnapped exited ");
}

TEST_F(Grabbing, AStepMayHideAndLockThingsFromInsideTheirEvents) {
    auto& part = Named<Interactable>("clamp");
    part.Grabbed.Once(&owner, [&] { part.object().SetActive(false); });
    Take("clamp");
    EXPECT_EQ(walkthrough::HandHolding(), std::nullopt);

    part.object().SetActive(true);
    auto& zone = Named<SnapZone>("fitting");
    // The handler undoes the snap and hides the zone while the zone is still raising the event.
    // The part must keep its place all the same.
    zone.Snapped.Add(&owner, [&] {
        part.DisableGrab();
        zone.Unsnap();
        zone.object().SetActive(false);
    });
    Take("clamp");
    CarryTo({-0.25, 1.05, -0.5});
    LetGo();
    Wait(0.5);
    Take("clamp");
    EXPECT_FALSE(part.grabbed());
    EXPECT_THAT(part.object().position(), IsNear(zone.object().position(), 1e-5));
}

TEST_F(Grabbing, APartBehindAWallOrOnAnotherLevelComesBack) {
    const vec3 start = Named("clamp").position();
    Make("{at: [0.6, 1, 0], Collider: {box: [0.02, 3, 9]}}");
    Take("clamp");
    CarryTo({0.8, 1.2, -0.3});
    LetGo();
    Wait(0.5);
    EXPECT_THAT(Named("clamp").position(), IsNear(start, 1e-4));

    Take("clamp");
    CarryTo({0.3, 0.1, -0.4});
    LetGo();
    Wait(2);
    EXPECT_LT(Named("clamp").position().y, 0.2);
    // Until now the low part has stayed where it was left. Raising the user by 1 puts it on
    // another level, which sends it back.
    rig().PlaceAt({0, 1, 0}, {});
    Wait(2);
    EXPECT_THAT(Named("clamp").position(), IsNear(start, 1e-4));
}

TEST_F(Grabbing, APartLetGoInsideOneThatIsInPlaceComesBackButOneBesideItStays) {
    const vec3 start = Named("clamp").position();
    Make(R"({use: grabbable, name: fixed, model: rv_tray/clamp, at: [0, 1, -0.5],
             Interactable: {grabAllowed: false}})");
    const Bounds fixed = Named<Interactable>("fixed").bounds();
    struct Case {
        vec3 at;
        bool back;
    };
    // The first two offsets are less than one size of the fixed part, the others exceed it by
    // 0.005.
    const Case cases[] = {{fixed.center(), true},
                          {fixed.center() + kUp * fixed.size().y * 0.4F, true},
                          {fixed.center() + kUp * (fixed.size().y + 0.005F), false},
                          {fixed.center() + kRight * (fixed.size().x + 0.005F), false}};
    for (const auto& [at, back] : cases) {
        Take("clamp");
        CarryTo(at);
        LetGo();
        Wait(0.5);
        EXPECT_THAT(Named("clamp").position(), IsNear(back ? start : at, 0.01)) << at.y;
    }
}

TEST_F(Grabbing, ABarTurnsThroughItsStepsAndSettlesOnTheNearest) {
    auto& drive = Make(
                      "{use: grabbable, name: bar, model: workshop/bar, at: [0, 0.8, -0.3], "
                      "AngularDrive: {to: 90, steps: 4}}")
                      .Get<Drive>();
    std::vector<float> steps;
    drive.StepValueChanged.Add(&owner, [&](float step) { steps.push_back(step); });
    Take("bar");
    // Four steps over 90 degrees are 22.5 apart; 0.55 of the way is 49.5 degrees, and the nearest
    // step is 45.
    Work("bar", 0.55F);
    LetGo();
    EXPECT_NEAR(Heading(drive.object().rotation()), 45, 0.01);
    Take("bar");
    Work("bar", 1);
    // The bar is still held at its end, so this pulls past the limit and must add no fifth step.
    Await(body.MoveHand(Side::Right, {{-0.2, 0.9, -0.4}}));
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4));
    EXPECT_NEAR(Heading(drive.object().rotation()), 90, 0.01) << "it stops at its limit";
    EXPECT_THAT(drive.object().position(), IsNear(vec3(0, 0.8, -0.3), 1e-5));
}

}  // namespace
}  // namespace varnel
