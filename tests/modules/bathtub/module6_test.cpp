/*
 * Plays the module that installs the CSG panels, gaskets and thermocouple passage, and checks it
 * from three sides. One test compares clip order and waits with the expected ones, one reads the
 * state of the scene after a run to the end, and one stops at the start to look at where things
 * are before they are placed. The last two share the scene's reactor object, and the final heights
 * in one agree with the seats listed in the other.
 */
#include "engine/context/varnel_reactor_sim.h"
#include "runtime/render/mesh_renderer.h"
#include "support/module_test.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using Module6 = ModuleTest;

const std::string kOuter = "M6_S1_Install_Outer_CSG_Panels";
const std::string kInner = "M6_S2_Install_Inner_CSG_Panels";
const std::string kGaskets = "M6_S3_Install_Gaskets";
const std::string kPassage = "M6_S4_Install_Thermocouple_Passage_Assembly";

std::string VO(int number) {
    return fmt::format("Bathtub_CSG_VO{}", number);
}

TEST_F(Module6, KeepsItsClipsAndWaitsInOrder) {
    Play("module-6");

    EXPECT_THAT(During(kOuter, 1).Clips("voice"), ElementsAre(VO(6), "Spawn", VO(7), VO(8)));
    EXPECT_THAT(During(kInner, 0).Clips("voice"), ElementsAre(VO(9), "Spawn", VO(10), "Placement"));
    EXPECT_THAT(During(kGaskets, 2).Clips("voice"),
                ElementsAre(VO(17), VO(18), VO(19), VO(20), VO(21), VO(22)));
    const Passage& passage = During(kPassage, 0);
    EXPECT_THAT(passage.Clips("voice"), ElementsAre(VO(23), VO(24), "Spawn", VO(25), "Spawn",
                                                    VO(26), "Blink", "Placement"));
    // Spawn sounds twice in this passage; the one meant is the first, which comes before the voice
    // clip.
    EXPECT_NEAR(passage[VO(25)].at - passage["Spawn"].at, 5.5, kSlack);
    // Measured from start to start, so the first clip's own length is part of the gap: a clip of 8
    // s puts the next one 13 s later.
    EXPECT_NEAR(passage[VO(26)].at - passage[VO(25)].at, passage[VO(25)].length + 5, kSlack);
    EXPECT_THAT(During("M6_S5_Final_Cleanup", 2).Clips("voice"), ElementsAre(VO(30), VO(31)));

    EXPECT_NEAR(During("M6_S0_Introduction", 1).Pauses(), 1, kSlack);
    EXPECT_NEAR(During(kOuter, 1).Pauses(), 12.5, 2 * kSlack);
    EXPECT_NEAR(During(kInner, 1).Pauses(), 7.5, 2 * kSlack);
    // Comes to 46 s. The slack is widened because the small errors of several waits add up.
    EXPECT_NEAR(During(kGaskets, 2).Pauses(), 3 + 4 * 10.75, 5 * kSlack);
    EXPECT_NEAR(During(kPassage, 1).Pauses(), 1, kSlack);
}

TEST_F(Module6, TheReminderIsHeardAndEachCleaningTakesItsOwnWiping) {
    Play("module-6", 3);

    const Passage& panels = During(kOuter, 0);
    EXPECT_THAT(panels.Clips("voice"), ElementsAre(VO(4), "Spawn", VO(5)));
    // The last time this clip starts must be after a placement, so hearing it only as the first
    // instruction is not enough.
    EXPECT_GT(panels.Last(VO(5)).at, panels["Placement"].at);

    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    // Each cleaning needs a handler of its own; with a shared one, the wiping done for the first
    // could count for the second.
    EXPECT_NE(sim.dirtHandler.get(), sim.dirtHandler2.get());
    for (const auto& stains : {sim.M6DirtHighligters, sim.M6DirtHighligters2}) {
        for (const auto& stain : stains)
            EXPECT_EQ(stain->object().Get<MeshRenderer>().material().cleanliness(), 1);
    }
    for (const auto& panel : sim.AutoCSGInnerSourceHighlight)
        EXPECT_NEAR(panel->object().position().y, 11.5, 1e-4);
    // The same height that the next test lists as this rope's seat, so the rope has been pressed
    // all the way down.
    EXPECT_NEAR(sim.RopeGasketsCSG2->position().y, 11.612, 1e-4);
    EXPECT_THAT(sim.ThermocoupleCPanle2->position(), IsNear(vec3(1.5, 11.897, -0.1106), 1e-4));
    for (const ObjectHighlighter* glow : ObjectHighlighter::Running())
        EXPECT_FALSE(glow->pulsing()) << glow->object().name();
}

TEST_F(Module6, WhatIsPlacedForTheTraineeStartsInOrOnItsSeat) {
    PlayInto("module-6", 0, 0);
    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();

    // Nothing lowers the panels that the steps place, so they come into view in their seats.
    const auto seated = [](const auto& panels, const auto& seats) {
        for (const Ref<ObjectHighlighter>& panel : panels) {
            const Pose at = panel->object().pose();
            EXPECT_TRUE(std::ranges::any_of(
                seats,
                [&](const Ref<ObjectHighlighter>& seat) {
                    const Pose ghost = seat->object().pose();
                    // Directions are compared instead of quaternions, because q and -q are the
                    // same turn. For unit vectors a distance of 1e-3 is an angle of about 0.06
                    // degrees.
                    return glm::distance(at.position, ghost.position) < 1e-3F &&
                           glm::distance(at.rotation * kRight, ghost.rotation * kRight) < 1e-3F;
                }))
                << panel->object().name() << " comes into view out of its seat";
        }
    };
    seated(sim.AutoCSGOuterSourceHighlight, sim.AutoCSGOuterTargetHighlight);
    seated(sim.AutoCSGInnerSourceHighlight, sim.AutoCSGInnerTargetHighlight);

    // The ropes are laid on the top of the grid along their clearances, and pressed down into them.
    constexpr float kGridTop = 11.65F;
    // Each rope is paired with the height its position must still be above at the start.
    const std::vector<std::pair<Ref<Object>, float>> ropes{
        {sim.RopeGasketsReactorWall1, 11.5}, {sim.RopeGasketsReactorWall2, 11.6},
        {sim.RopeGasketsMiddle1, 11.593},    {sim.RopeGasketsMiddle2, 11.627},
        {sim.RopeGasketsManway1, 11.593},    {sim.RopeGasketsManway2, 11.627},
        {sim.RopeGasketsCSG1, 11.564},       {sim.RopeGasketsCSG2, 11.612}};
    for (const auto& [rope, seat] : ropes) {
        // The underside of the rope is measured here, and may lie between 11.62 and 11.68.
        EXPECT_NEAR(rope->Get<MeshRenderer>().bounds().min.y, kGridTop, 0.03) << rope->name();
        // The object's position, not its underside, has to be above the seat, or pressing the rope
        // would not move it down.
        EXPECT_GT(rope->position().y, seat) << rope->name();
    }
}

}  // namespace
}  // namespace varnel
