/*
 * Works the bench of mechanics with the right hand: a nail and hammer, two pumps, a table that
 * registers parts, and a trigger made of several volumes. Each test moves the hand step by step
 * and then reads the log, the events or a text, so the waits between moves are part of what is
 * tested.
 */
#include "engine/interaction/interactable_detector.h"
#include "engine/interaction/nail_and_hammer.h"
#include "engine/interaction/table_trigger.h"
#include "runtime/ui/text.h"
#include "support/hands_test.h"

namespace varnel {
namespace {

using testing::HasSubstr;
using testing::Not;

// The workshop's bench of mechanics stands before the user.
class Mechanics : public HandsTest {
protected:
    Mechanics() { Make("{use: workshop/mechanics, at: [0, 0, -0.7]}"); }

    // Expects the hammer in the right hand. It is brought to rest 0.3 above the nail before the
    // blow, so that each blow starts alike, and ends 0.08 above the nail's position.
    void Strike(const Object& nail) {
        const Pose above{nail.position() + kUp * 0.3F};
        Await(walkthrough::Carry(body, Side::Right, above));
        Wait(0.5);
        Shift(kUp * -0.22F);
    }
};

TEST_F(Mechanics, ANailStandsOnTheBlockAndIsDrivenHome) {
    Object& nail = Named("Nail");
    std::vector<float> heights;
    // The height is read inside the event, so the nail must have moved by the time OnHit is
    // raised.
    nail.Get<ForceTaker>().OnHit.Add(&owner, [&] { heights.push_back(nail.position().y); });
    Take("Hammer");
    Strike(nail);
    CarryTo({0.2, 1.2, -0.7});
    EXPECT_THAT(heights, testing::IsEmpty()) << "the bench takes no nail";

    Take("Nail");
    // The nail is set down 5 degrees askew, and the block has to stand it upright.
    Await(walkthrough::Carry(body, Side::Right,
                             {Named("block").position() + kUp * 0.105F, Euler({5, 0, 0})}));
    LetGo();
    EXPECT_THAT(nail.up(), IsNear(kUp, 1e-4));
    const float set = nail.position().y;
    Take("Hammer");
    // Two blows give 2.4 of the force of 3 and the third passes it, so the last two of the five
    // must not count.
    for (int i = 0; i < 5; ++i) Strike(nail);
    ASSERT_EQ(heights.size(), 3) << "three blows at the trainee's 1.2 m/s make up its force of 3";
    // One blow of 1.2 is 0.4 of the force and drives the nail 0.4 of its 0.086 depth, about 0.034.
    // After three the sum would be 1.2 times the depth, but the nail stops at the full 0.086.
    EXPECT_NEAR(set - heights[0], 0.4 * 0.086, 0.002);
    EXPECT_NEAR(set - heights[2], 0.086, 1e-4);
    EXPECT_FALSE(nail.Get<Interactable>().grabEnabled());
    EXPECT_EQ(Logged("New Item is setup"), 2);
}

TEST_F(Mechanics, PumpsCountAlternatingLimitsAndReportTheirGoalOnce) {
    Take("workshop/bar");
    // The 0.5 is no limit, and the 0 after it repeats the limit reached last, so neither brings
    // the goal nearer.
    for (const float value : {0.0F, 1.0F, 0.0F, 0.5F, 0.0F}) Work("workshop/bar", value);
    EXPECT_EQ(Logged("CircularPumpinghandler Pump number 1 Completed"), 1);
    EXPECT_EQ(Logged("CircularPumpinghandler OnRequiredPumpsReached"), 0);
    for (const float value : {1.0F, 0.0F}) Work("workshop/bar", value);
    Take("workshop/plunger");
    for (const float value : {0.0F, 1.0F, 0.0F, 1.0F}) Work("workshop/plunger", value);
    EXPECT_EQ(Logged("LinearPumpinghandler Pump number 4 Completed"), 1);
    EXPECT_EQ(Logged("LinearPumpinghandler OnRequiredPumpsReached"), 1);
    EXPECT_EQ(Logged("CircularPumpinghandler OnRequiredPumpsReached"), 1);
}

TEST_F(Mechanics, APartCountsOnTheTableOnlyOnceItIsAtRest) {
    auto& table = Named<TableTrigger>("mat");
    // Held by reference, so that later checks see the text as it changes.
    const std::string& report = Named<Text>("report").text;
    float heightOnEntry = 0;
    table.EnteredEvent.Add(&owner, [&] { heightOnEntry = Named("Stay").position().y; });
    Take("Stay");
    CarryTo(table.object().position() + kUp * 0.03F);
    Wait(1);
    EXPECT_THAT(report, HasSubstr("\n Detected Item is: Stay"));
    EXPECT_THAT(report, Not(HasSubstr("Entered")));
    LetGo();
    Wait(1);
    EXPECT_THAT(report, HasSubstr("\n Item Entered is: Stay"));
    // The height was stored when the event came: it is that of the part lying on the mat, not of
    // one still falling.
    EXPECT_NEAR(heightOnEntry, 0.904, 0.003);

    Take("Stay");
    EXPECT_TRUE(table.ForceExitIfNotEnterable(Named<BaseInteractable>("Stay")));
    CarryTo({0.2, 1.3, -0.5});
    Wait(0.4);
    EXPECT_FALSE(Named<InteractableDetector>("mat").DetectedItem());
    // Both searches find the same place when the word occurs no more than once, so carrying the
    // part off must not report a second exit.
    EXPECT_EQ(report.find("Exited"), report.rfind("Exited")) << "one exit for one entry";
}

TEST_F(Mechanics, ATriggerOfSeveralVolumesKeepsOneRecordOfAHand) {
    // The spheres have a radius of 0.12 and stand 0.2 apart, so they overlap. A hand that passes
    // from one towards the other must cause neither a second entry nor an exit.
    auto& handler = Make(R"(
        at: [0.3, 1.4, -0.3]
        TriggerHandler: {_autoFetchTriggersInChildren: true, _scaleFactor: 0.05}
        children:
          - {Collider: {sphere: 0.12, trigger: true}, row: {count: 2, step: [-0.2, 0, 0]}})")
                        .Get<TriggerHandler>();
    Await(body.MoveHand(Side::Right, {{0.3, 1.4, 0}}));
    std::string events;
    handler.EnteredEvent.Add(&owner,
                             [&](const auto& args) { events += args.Hand ? "hand " : "part "; });
    handler.ExitEvent.Add(&owner, [&] { events += "left "; });
    Shift({0, 0, -0.25});
    Shift({-0.13, 0, 0});
    EXPECT_EQ(events, "hand ");
    // The volumes shrink away from a hand that has not moved, and that has to count as leaving.
    handler.ScaleColliders();
    Wait(0.1);
    EXPECT_EQ(events, "hand left ");
}

}  // namespace
}  // namespace varnel
