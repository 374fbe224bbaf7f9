/*
 * Plays module 14 to its end and checks its narration, its effects and the waits between them,
 * then the ropes and stains as it leaves them. A second test looks at the ropes as the module
 * starts, to see that each is above its own line and close to the flange face. Waits are worked
 * out from the lengths of the recorded clips, so a narration of another length does not upset
 * them.
 */
#include "engine/context/varnel_reactor_module14.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/render/model.h"
#include "support/module_test.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using Module14 = ModuleTest;

// VO(n) gives the name of narration clip n, as the recorded passages list it.
const NumberedClips VO{"Top_Inlet_Device_VO"};

TEST_F(Module14, KeepsItsClipsAndWaitsInOrderAndLeavesTheNozzleReady) {
    Play("module-14");

    const Passage& introduction = During("M14_S0_Introduction", 0);
    // Both clips are heard in full, with 4 seconds of waiting in all.
    EXPECT_NEAR(introduction.duration, introduction[VO(1)].length + introduction[VO(2)].length + 4,
                kSlack);
    EXPECT_THAT(During("M14_S1_Prepare_Nozzle", 0).Clips("voice"),
                ElementsAre(VO(3), "PopSFX", VO(4), "Blinking_SE"));
    EXPECT_THAT(During("M14_S4_Final_Cleanup", 0).Clips("voice"),
                ElementsAre(VO(14), "PopSFX", VO(15), "Blinking_SE"));

    const Passage& measuring = During("M14_S1_Prepare_Nozzle", 2);
    EXPECT_THAT(measuring.Clips("voice"),
                ElementsAre(VO(5), VO(6), "PopSFX", VO(7), "PopSFX", VO(8)));
    // The passage is the four clips plus 13.5 seconds of waits: if the clips came to 20 s, it
    // would last 33.5 s. Only the total is checked, not how the waits are shared out.
    double spoken = 0;
    for (const int clip : {5, 6, 7, 8}) spoken += measuring[VO(clip)].length;
    EXPECT_NEAR(measuring.duration, spoken + 13.5, 2 * kSlack);

    const Passage& device = During("M14_S2_Install_Inlet_Device", 0);
    EXPECT_NEAR(device[VO(10)].at, device[VO(9)].length + 4, kSlack);
    EXPECT_THAT(device.Clips("effects"), ElementsAre("SnappedSFX"));
    EXPECT_THAT(During("M14_S2_Install_Inlet_Device", 1).Clips("voice"), ElementsAre(VO(11)));

    const Passage& ropes = During("M14_S3_Gasket_Flange_Face", 0);
    EXPECT_THAT(ropes.Clips("voice"), ElementsAre(VO(12), "PopSFX", "Blinking_SE", "PopSFX",
                                                  "Blinking_SE", "PopSFX", "Blinking_SE", VO(13)));
    // The chime comes 14.5 seconds after the first narration ends. The passage then lasts for the
    // closing narration and 3 seconds more, counted from the chime.
    EXPECT_NEAR(ropes["BB_Chime"].at, ropes[VO(12)].length + 14.5, 2 * kSlack);
    EXPECT_NEAR(ropes.duration, ropes["BB_Chime"].at + ropes[VO(13)].length + 3, kSlack);

    const Passage& rest = During("M14_S4_Final_Cleanup", 2);
    EXPECT_THAT(rest.Clips("voice"), ElementsAre(VO(16), VO(17)));
    EXPECT_NEAR(rest[VO(17)].at, rest[VO(16)].length + 2, kSlack);

    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Module14>();
    // The ropes end with their origins at 26.625, which is 15 mm above the flange face height used
    // in the next test.
    for (const auto& rope :
         {sim.GasketObjHighligter1, sim.GasketObjHighligter2, sim.GasketObjHighligter3})
        EXPECT_NEAR(rope->object().position().y, 26.625, 1e-4);
    for (const auto& stains : {sim.DirtHighligters1, sim.DirtHighligters2}) {
        for (const auto& stain : stains)
            EXPECT_EQ(stain->object().Get<MeshRenderer>().material().cleanliness(), 1);
    }
}

// The ropes grow lying on the flange face, each round its own line, and are laid down onto it.
TEST_F(Module14, TheRopesComeIntoViewOnTheFlangeFace) {
    PlayInto("module-14", 0, 0);
    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Module14>();
    constexpr float kFlangeFace = 26.61F;
    const std::pair<Ref<ObjectHighlighter>, Ref<ObjectHighlighter>> ropes[] = {
        {sim.GasketObjHighligter1, sim.GasketHighligter1},
        {sim.GasketObjHighligter2, sim.GasketHighligter2},
        {sim.GasketObjHighligter3, sim.GasketHighligter3}};
    for (const auto& [rope, line] : ropes) {
        const Object& piece = rope->object();
        // Split in two: sideways the rope may be at most a millimetre off its line, while in
        // height it has to be above it, or there would be no way down.
        const vec3 offset = piece.position() - line->object().position();
        EXPECT_LT(glm::length(vec2(offset.x, offset.z)), 1e-3) << piece.name();
        EXPECT_GT(offset.y, 0) << piece.name() << " has nowhere to be laid down to";
        // Its underside once it has grown to its full size.
        const float underside = piece.position().y + piece.Get<MeshRenderer>().model->bounds.min.y;
        EXPECT_NEAR(underside, kFlangeFace, 0.03) << piece.name();
    }
}

}  // namespace
}  // namespace varnel
