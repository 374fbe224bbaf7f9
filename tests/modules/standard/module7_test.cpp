/*
 * Plays module 7 and checks what the run recorded and what it leaves in the scene. The first test
 * reads passages through During, which gives the sounds and duration noted for a step and index,
 * so Play has to come before it. The others look up the reactor in the current scene, one after a
 * full run and one part way through, and compare where pieces lie.
 */
#include "engine/context/varnel_reactor_sim.h"
#include "runtime/toolkit/tracked_rig.h"
#include "support/module_test.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using Module7 = ModuleTest;

std::string VO(int number) {
    return fmt::format("Standard_KX_Tray_VO{}", number);
}

TEST_F(Module7, KeepsItsClipsAndWaitsInOrder) {
    Play("module-7");

    const std::string beams = "M7_S1_Install_MainBeam_ClosingPlates";
    const std::string panels = "M7_S3_Install_KXPanels";
    const std::string securing = "M7_S4_Securing_KXPanels";
    struct Automatic {
        std::string step;
        int index;
        std::vector<std::string> clips;
        // Seconds that the passage lasts beyond its voice clips: with VO(7), VO(8) and 11, it must
        // last both clips' lengths plus 11.
        double waits;
    };
    // DoRestVO is listed like the numbered clips, so its length counts as speech and not as
    // waiting.
    const std::vector<Automatic> automatic{
        {beams, 1, {VO(6)}, 11},
        {beams, 2, {VO(7), VO(8)}, 11},
        {"M7_S2_Gasketing_KXPanels", 0, {VO(9), VO(10), VO(11)}, 10},
        {panels, 1, {"DoRestVO", VO(15), VO(16)}, 19},
        {securing, 1, {"DoRestVO"}, 6},
        {securing, 3, {"DoRestVO"}, 6},
        {securing, 5, {"DoRestVO"}, 6},
        {securing, 7, {"DoRestVO", VO(26)}, 7},
    };
    for (const auto& [step, index, clips, waits] : automatic) {
        SCOPED_TRACE(fmt::format("{} {}", step, index));
        const Passage& passage = During(step, index);
        EXPECT_EQ(passage.Clips("voice"), clips);
        double spoken = 0;
        for (const std::string& clip : clips) spoken += passage[clip].length;
        EXPECT_NEAR(passage.duration, spoken + waits, 3 * kSlack);
    }

    EXPECT_THAT(During("M7_S0_Introduction", 0).Clips("voice"),
                ElementsAre(VO(1), "SaftyUIVO", VO(3)));
    const Passage& placing = During(beams, 0);
    EXPECT_THAT(placing.Clips("effects"),
                ElementsAre("Introduction_SE", "Blinking_SE", "PlaceMent_SE"));
    // VO(4) counts as starting at 0: if it lasted 5 s, VO(5) would have to start 8 s into the
    // passage.
    EXPECT_NEAR(placing[VO(5)].at, placing[VO(4)].length + 3, kSlack);
    EXPECT_THAT(During(panels, 0).Clips("voice"), ElementsAre(VO(12), VO(13), VO(14)));
    EXPECT_THAT(During(securing, 0).Clips("voice"), ElementsAre(VO(17), VO(18), VO(19)));
    EXPECT_EQ(During(securing, 0).sounds.back().clip, "BB_Chime") << "the stays chime at once";
    // The even indices speak and the odd ones after them chime: 2 expects VO(20) and VO(21), then
    // a chime 1 s into index 3.
    for (const int keys : {2, 4, 6}) {
        EXPECT_THAT(During(securing, keys).Clips("voice"),
                    ElementsAre(VO(18 + keys), VO(19 + keys)));
        EXPECT_NEAR(During(securing, keys + 1)["BB_Chime"].at, 1, kSlack);
    }
    const Passage& cleaning = During("M7_S5_FinalCleanup", 1);
    EXPECT_THAT(cleaning.Clips("voice"), ElementsAre(VO(29), VO(30)));
    // A passage can hold sounds that start after its duration is over, here by one second.
    EXPECT_NEAR(cleaning[VO(29)].at, cleaning.duration + 1, kSlack);
}

TEST_F(Module7, AClumsyTraineeLeavesEveryPanelAndGasketOnOneDeck) {
    Play("module-7", 5);
    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();

    // The slings are hidden by now, which leaves the panels with their gaskets and stains.
    const std::vector<MeshRenderer*> deck = sim.KXPanels->FindAll<MeshRenderer>();
    // The count backs up the loop below, which would pass on whatever pieces were left if some
    // were missing.
    EXPECT_EQ(deck.size(), 8 + 4 + sim.DirtPanelM7.size());
    for (const MeshRenderer* piece : deck)
        EXPECT_NEAR(piece->object().position().y, 16.219, 0.002) << piece->object().name();
    for (const Interactable* part : Interactable::Running()) EXPECT_FALSE(part->grabEnabled());
    EXPECT_THAT(sim.AutoPlacedSplitkeySupportRing[0]->position(),
                IsNear(vec3(0, 16.08, -1.78), 1e-3));
    EXPECT_NEAR(TrackedRig::Local()->feet().y, 15.55, 0.01) << "back on the raised platform";
    for (const auto& stain : sim.DirtPanelM7)
        EXPECT_EQ(stain->object().Get<MeshRenderer>().material().cleanliness(), 1);
}

// They grow lying over their outlines, and only settle onto them.
TEST_F(Module7, TheClosingPlatesAndTheTapeGasketAppearJustAboveTheirSeats) {
    constexpr size_t kClosingPlates = 2;
    PlayInto("module-7", kClosingPlates, 0);
    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    const std::pair<Ref<Object>, Ref<ObjectHighlighter>> pieces[] = {
        {sim.AutoPlacedClosingPlates, sim.ClosingPlateMod7StaticHighlighter},
        {sim.AutoPlacedTapegasket, sim.PrecutgasketMod7Highlighter}};
    for (const auto& [piece, seat] : pieces) {
        // Sideways the piece must match its seat to a centimetre, while its height above it must
        // lie between 2 and 10 cm. A piece that has already settled, at 0, fails the lower limit.
        const vec3 offset = piece->position() - seat->object().position();
        EXPECT_LT(glm::length(Flat(offset)), 0.01) << piece->name();
        EXPECT_GT(offset.y, 0.02) << piece->name();
        EXPECT_LT(offset.y, 0.1) << piece->name();
    }
}

}  // namespace
}  // namespace varnel
