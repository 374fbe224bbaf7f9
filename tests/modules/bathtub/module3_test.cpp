/*
 * Checks the third bathtub module: the order and waits of its clips, the state it ends in, how its
 * clamps are placed, its checklist panel and how it copes with an incomplete sound bank. Most
 * tests play the module through and then read its passages, its log or the scene. The clamp test
 * stops at the placing step and puts the parts in itself, while the checklist test builds only a
 * user and a panel. The bank test has a fixture of its own, because its content folder must exist
 * before the module fixture is built.
 */
#include "engine/context/varnel_reactor_sim.h"
#include "modules/bathtub/module3/module3_ui_handler.h"
#include "support/module_test.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using Module3 = ModuleTest;

// Adds a number to the stem, so VO(2) is "Bathtub_RV_Tray_VO2".
const NumberedClips VO{"Bathtub_RV_Tray_VO"};

TEST_F(Module3, KeepsItsClipsAndWaitsInOrder) {
    Play("module-3");

    const Passage& introduction = During("M3_S0_Introduction", 0);
    EXPECT_NEAR(introduction[VO(1)].at, 2, kSlack);
    EXPECT_EQ(introduction.sounds.size(), 1 + 5) << "each of the five pages chimes";

    const Passage& outer = During("M3_S1_Installing_Outer_Panels", 0);
    EXPECT_THAT(outer.Clips("voice"), ElementsAre(VO(2), VO(3)));
    EXPECT_THAT(outer.Clips("effects"),
                ElementsAre("introduction_sfx", "blinking_sfx", "place_sfx"));
    // The two voice-overs follow each other without a pause: with lengths of 3 and 5 seconds the
    // blinking is due at 8.
    EXPECT_NEAR(outer["blinking_sfx"].at, outer[VO(2)].length + outer[VO(3)].length, kSlack);

    const Passage& measuring = During("M3_S3_Measuring_Manway_Insert", 0);
    EXPECT_THAT(measuring.Clips("voice"), ElementsAre(VO(6), VO(7)));
    EXPECT_THAT(measuring.Clips("effects"), ElementsAre("BB_Chime"));
    EXPECT_NEAR(measuring["BB_Chime"].at, measuring[VO(6)].length + 2, kSlack);
    // The chime and the next voice-over are due together, two seconds after the first voice-over
    // has ended.
    EXPECT_NEAR(measuring[VO(7)].at, measuring[VO(6)].length + 2, kSlack);
    EXPECT_NEAR(measuring.duration, measuring[VO(6)].length + 2 + measuring[VO(7)].length, kSlack);

    const Passage& clamps = During("M3_S4_Securing_Panels", 1);
    EXPECT_THAT(clamps.Clips("voice"), ElementsAre(VO(10)));
    EXPECT_THAT(clamps.Clips("effects"), ElementsAre("introduction_sfx", "BB_Chime"));
    // Last looks at the final appearance sound, so a clamp that came in later than the others
    // would fail this.
    EXPECT_NEAR(clamps.Last("introduction_sfx").at, clamps[VO(10)].length, kSlack)
        << "all clamps appear together";
    EXPECT_NEAR(clamps["BB_Chime"].at, clamps[VO(10)].length + 4, kSlack);
    EXPECT_NEAR(clamps.duration, clamps[VO(10)].length + 5, kSlack);

    const Passage& stays = During("M3_S5_Tightening_Panels", 0);
    EXPECT_THAT(stays.Clips("voice"), ElementsAre(VO(11), VO(12), VO(13)));
    EXPECT_NEAR(stays["introduction_sfx"].at, stays[VO(11)].length, kSlack);
    // With VO(11) of 4 seconds and VO(12) of 6, the first sound of appearance is due at 4, the
    // last at 4 + 1 + 6 = 11 and VO(13) at 12.
    EXPECT_NEAR(stays.Last("introduction_sfx").at, stays[VO(11)].length + 1 + stays[VO(12)].length,
                kSlack);
    EXPECT_NEAR(stays[VO(13)].at, stays[VO(11)].length + stays[VO(12)].length + 2, kSlack);
    const Passage& keys = During("M3_S5_Tightening_Panels", 1);
    EXPECT_NEAR(keys["BB_Chime"].at, 1, kSlack);
    EXPECT_NEAR(keys[VO(15)].at, keys[VO(14)].length + 1.5, kSlack);
    const Passage& outro = During("M3_S5_Tightening_Panels", 2);
    EXPECT_THAT(outro.Clips("voice"), ElementsAre("autoplace_vo"));
    EXPECT_THAT(outro.Clips("effects"), ElementsAre("BB_Chime")) << "the one of the clamp keys";
    EXPECT_NEAR(outro["autoplace_vo"].at, 1, kSlack);
    EXPECT_NEAR(outro.duration, 1 + outro["autoplace_vo"].length + 1, kSlack);

    const Passage& cloth = During("M3_S6_Final_Cleanup", 0);
    EXPECT_NEAR(cloth["BB_Chime"].at, 1.5, kSlack);
    EXPECT_NEAR(cloth[VO(17)].at, cloth[VO(16)].length, kSlack);
    const Passage& cleaning = During("M3_S6_Final_Cleanup", 1);
    EXPECT_THAT(cleaning.Clips("voice"), ElementsAre(VO(18), VO(19)));
    // VO(18) starts only as the step's time is up, so its length is no part of the duration.
    EXPECT_NEAR(cleaning[VO(18)].at, cleaning.duration, kSlack) << "the run ends as it begins";
}

TEST_F(Module3, AClumsyTraineeLeavesAFinishedTray) {
    Play("module-3", 11);
    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();

    EXPECT_THAT(sim.outerKXPanelLeft->object().position(), IsNear(vec3(-1.4, 10.2, 0), 1e-4));
    for (const Interactable* part : Interactable::Running()) EXPECT_FALSE(part->grabEnabled());
    for (const ObjectHighlighter* glow : ObjectHighlighter::Running())
        EXPECT_FALSE(glow->pulsing());
    // No zone at all may still be running, whichever part it was meant for.
    EXPECT_THAT(SnapZone::Running(), testing::IsEmpty());
    for (const Ref<Object>& clamp : sim.autoPlacedClamps)
        EXPECT_NEAR(clamp->position().y, 10.2227, 1e-4);
    // The two rows of keys mirror each other across z = 0, one at 0.8 and the other at -0.8.
    for (const Ref<Object>& key : sim.autoPlacedKeysNearClamps)
        EXPECT_NEAR(key->position().z, 0.8, 1e-4);
    for (const Ref<Object>& key : sim.autoPlacedKeysNearClampsOpposite)
        EXPECT_NEAR(key->position().z, -0.8, 1e-4);
    // The remainder is the signed distance to the nearest whole number, so x = 3 and x = -2 pass
    // and 1.5 does not. A key at 2.99999 gives -0.00001, where fmod would give 0.99999 and fail.
    for (const Ref<Object>& key : sim.autoPlacedKeysBetweenPanels)
        EXPECT_NEAR(std::remainder(key->position().x, 1), 0, 1e-4);
    for (const auto& stain : sim.DirtHiglighterM3) {
        EXPECT_EQ(stain->object().Get<MeshRenderer>().material().cleanliness(), 1);
    }
}

// The clamps are alike, so any fits any of the three zones.
TEST_F(Module3, AClampLocksWhereverItIsPutAndTheThirdEndsThePlacing) {
    constexpr size_t kPlaceClamps = 4;
    PlayInto("module-3", kPlaceClamps, 0);
    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    std::vector<std::string> heard;
    // Collects each clip name as it starts, so the lists below prove both the order and that
    // nothing else was played.
    AudioSource::Started.Add(
        &owner, [&](const AudioSource& source) { heard.push_back(source.clip.name()); });
    // Lets both voice-overs finish, with 0.2 seconds to spare, before the first clamp is placed.
    Wait(sim.soundDataM3->Bathtub_RV_Tray_VO8.length() +
         sim.soundDataM3->Bathtub_RV_Tray_VO9.length() + 0.2);

    // The inner clamp goes into the outer zone on purpose. The clamp that was used must lock and
    // stop pulsing, while the marker that disappears must be that of the zone that was filled.
    Place(sim.innerLeftClamp, sim.outerLeftClampSnapZone);
    EXPECT_FALSE(sim.innerLeftClamp->grabEnabled());
    EXPECT_FALSE(sim.innerLeftClampIntHighlighter->pulsing());
    EXPECT_TRUE(sim.outerLeftClamp->grabEnabled());
    EXPECT_TRUE(sim.outerLeftClampIntHighlighter->pulsing());
    EXPECT_FALSE(sim.outerLeftClampHighlighter->object().active());
    EXPECT_TRUE(sim.innerLeftClampHighlighter->object().active());

    // Cleared so that the wait shows only what plays while the user does nothing; a further
    // reminder within that time would be caught.
    heard.clear();
    Wait(sim.soundDataM3->Bathtub_RV_Tray_VO9.length() + 8);
    EXPECT_THAT(heard, testing::IsEmpty()) << "the first clamp ends the reminder";

    Place(sim.outerLeftClamp, sim.innerLeftClampSnapZone);
    EXPECT_THAT(heard, ElementsAre("place_sfx"));
    Place(sim.innerRightClamp, sim.innerRightClampSnapZone);
    // VO(10) follows the third clamp and not the second, so the step goes by the number placed,
    // not by which clamp is where.
    EXPECT_THAT(heard, ElementsAre("place_sfx", "place_sfx", VO(10)));
    EXPECT_THAT(SnapZone::Running(), testing::IsEmpty());
    // The left clamps were swapped, so this one is compared with the zone it was put into and not
    // with the one it is named after.
    EXPECT_THAT(sim.outerLeftClamp->object().position(),
                IsNear(sim.innerLeftClampSnapZone->object().position(), 1e-3))
        << "let go, and staying";
}

TEST_F(Module3, ItsBeamChecklistTurnsOnlyForTheNextTag) {
    AddUser();
    const Object& panel = Make(R"(
        Module3_UI_Handler: {instruct: ., straightPointer: PlayerRig/rightAim/ray}
        Text: {}
        children:
          - {at: [0, 1.3, -2], tag: Next, Collider: {box: 0.3}}
          - {at: [1, 1.3, -2], tag: Other, Collider: {box: 0.3}})");
    // No module step runs here to switch the ray on, so the test does it.
    panel.Get<Module3_UI_Handler>().straightPointer->Activate(true);
    std::vector<int> counts;
    Module3_UI_Handler::UI_Next.Add(&owner, [&](int count) { counts.push_back(count); });

    // A click on the other tag must leave the first check in place. The counts at the end hold
    // just 1 and 2, so it raised no UI_Next either.
    Await(body.Click(Side::Right, {1, 1.3, -2}));
    EXPECT_EQ(panel.Get<Text>().text, "Check the orientation of the installed KX tray main beams");
    Await(body.Click(Side::Right, {0, 1.3, -2}, 2));
    EXPECT_EQ(panel.Get<Text>().text, "Check the spacing of the installed KX tray main beams");
    EXPECT_THAT(counts, ElementsAre(1, 2));
}

// Bases are built in the order they are listed, so a folder held in the first base exists before
// ModuleTest is given its path. A member of SiteModule3 would be built too late. Destruction runs
// the other way round, so the folder also outlives ModuleTest.
struct OwnContent {
    TemporaryFolder folder;
};

class SiteModule3 : protected OwnContent, public ModuleTest {
protected:
    // The folder is still empty when its path is passed on; the test writes the bank into it
    // before calling Play.
    SiteModule3() : ModuleTest(SoundOutput::None, {.contentFolders = {folder.path()}}) {}
};

// A site's bank that leaves out a voice-over: the step goes on past it, as past a missing effect,
// and the module ends.
TEST_F(SiteModule3, GoesOnPastAVoiceOverThatItsBankLeavesOut) {
    // Starting from the shipped bank keeps its other entries as they are, so one voice-over is the
    // only difference.
    std::istringstream shipped(ReadFile(Content::Get().Locate("narration/module3.yaml")));
    std::string bank;
    for (std::string line; std::getline(shipped, line);) {
        // The colon ends the name; without it, a longer name that starts the same, such as one
        // ending in 20, would be dropped too.
        if (line.find(VO(2) + ':') == std::string::npos) bank += line + '\n';
    }
    folder.Write("narration/module3.yaml", bank);
    Play("module-3");

    const Passage& outer = During("M3_S1_Installing_Outer_Panels", 0);
    EXPECT_THAT(outer.Clips("voice"), ElementsAre(VO(3)));
    // With no clip to wait out, the wait that VO(2) would cause shrinks to nothing.
    EXPECT_NEAR(outer["introduction_sfx"].at, 0, kSlack) << "the panels come at once";
    EXPECT_EQ(Logged("Sound not found"), 1);
    EXPECT_EQ(std::ranges::count_if(log,
                                    [](const std::string& line) {
                                        // Only the end of the line is compared, because the path
                                        // in front of it belongs to a temporary folder and
                                        // changes.
                                        return line.ends_with(
                                            "/narration/module3.yaml:1: no file supplies "
                                            "'Bathtub_RV_Tray_VO2' of Module3_Sound");
                                    }),
              1);
}

}  // namespace
}  // namespace varnel
