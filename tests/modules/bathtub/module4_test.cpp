/*
 * Plays the manway insert training from start to finish, both as the module made of several steps
 * and as the single-step one, then checks the recorded passages and the scene left behind. Play
 * runs a simulation, and During picks the passage of one internal step, whose clip order, start
 * times and length are compared with sums of clip lengths and waits. The checks on the finished
 * insert read the scene that is still open after Play, so they must follow it. Two further tests
 * do without Play: one opens each simulation to look at the outlines, the other builds a lone bar.
 */
#include <array>
#include <numbers>

#include "engine/context/varnel_reactor_sim.h"
#include "engine/step_script_base.h"
#include "support/module_test.h"
#include "support/sight_test.h"
#include "walkthrough/handling.h"

namespace varnel {
namespace {

using testing::ElementsAre;

// Seconds that the video adds between voice clips; both versions of the module count it in their
// sums.
constexpr double kVideoLength = 7;
// From scale zero to one along all three axes.
constexpr double kGrowth = std::numbers::sqrt3 / 0.8;

std::string VO(int number) {
    return fmt::format("Bathtub_Manway_Insert_VO{}", number);
}

std::string BMI(int number) {
    return fmt::format("BMI_{}", number);
}

class Module4 : public ModuleTest {
protected:
    // Looked up afresh on each call, because a test may open another simulation and a reference
    // kept from the earlier scene would no longer belong to the open one.
    static const VarnelReactor_Sim& sim() {
        return Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    }

    /// The shown copies of a model.
    static std::vector<const Object*> Shown(const std::string& model) {
        // Renderers are matched by model and not by object name, which relies on a repeated load
        // of the same path comparing equal to the model the renderers hold.
        const auto wanted = Model::Load(Node::Parse("manway_insert/" + model, "test.yaml"));
        std::vector<const Object*> objects;
        for (const MeshRenderer* renderer : MeshRenderer::Running()) {
            if (renderer->model == wanted) objects.push_back(&renderer->object());
        }
        return objects;
    }

    static void ExpectASeatedAndLockedInsert() {
        const vec3 middle(0, 9.99, 0);
        const auto at = [](vec3 place) {
            return testing::Property(&Object::position, IsNear(place, 1e-3));
        };
        // ElementsAre also fixes the number of copies: exactly two halves on the same spot, so a
        // spare half left elsewhere in the scene fails.
        EXPECT_THAT(Shown("half"), ElementsAre(at(middle), at(middle)));
        EXPECT_THAT(Shown("precut_gasket"), ElementsAre(at(middle)));
        EXPECT_THAT(Shown("closing_plates"), ElementsAre(at(kUp * 9.7617F)));
        EXPECT_THAT(Shown("ring_gasket"), ElementsAre(at(kUp * 9.7666F)));
        // Contains asks for one bolt at this spot and leaves the others open. Its nut sits at the
        // same x and height, mirrored across z = 0.
        EXPECT_THAT(Shown("bolt"), testing::Contains(at({0.388, 9.99, 0.012})));
        EXPECT_THAT(Shown("nut"), testing::Contains(at({0.388, 9.99, -0.012})));
        EXPECT_THAT(Shown("assembly_board"), testing::IsEmpty());
        // Has to be an ASSERT, since the loop below would pass without checking a thing if no bars
        // were shown.
        ASSERT_THAT(Shown("locking_bar"), testing::SizeIs(6));
        for (const Object* bar : Shown("locking_bar")) {
            // The back of the bar must point away from the middle, so forward points inward. A bar
            // at (1, y, 0) needs forward (-1, 0, 0), and its key is then expected at (0.9, y, 0).
            EXPECT_LT(AngleBetween(-bar->forward(), Flat(bar->position())), 0.5)
                << "its nose is out";
            EXPECT_THAT(Shown("key"),
                        testing::Contains(at(bar->position() + bar->forward() * 0.1F)));
        }
    }
};

TEST_F(Module4, KeepsItsClipsAndWaitsInOrder) {
    Play("module-4");

    const Passage& introduction = During("M4_S0_Introduction", 0);
    // Waits and clip lengths add up: with a voice clip of 10 s the introduction must last 1 + 10 +
    // 1 = 12 s.
    EXPECT_NEAR(introduction.duration, 1 + introduction[VO(1)].length + 1, kSlack);

    const Passage& halves = During("M4_S1_Preassembly_ManwayInsert", 0);
    EXPECT_THAT(halves.Clips("voice"), ElementsAre(VO(2), VO(3), VO(4)));
    EXPECT_THAT(halves.Clips("effects"),
                ElementsAre("Introduction_SE", "BB_Chime", "Blinking_SE", "PlaceMent_SE"));
    EXPECT_NEAR(halves[VO(4)].at, halves[VO(2)].length + 2 + halves[VO(3)].length + 9.5, kSlack);
    const Passage& bolts = During("M4_S1_Preassembly_ManwayInsert", 1);
    EXPECT_NEAR(bolts["BB_Chime"].at, 1, kSlack);
    EXPECT_NEAR(bolts.duration, 1 + bolts[VO(5)].length + 4 + bolts[VO(6)].length, kSlack);

    const Passage& plates = During("M4_S2_Install_ClosingPlate_And_RingGasket", 0);
    EXPECT_NEAR(plates.duration, 1 + plates[VO(7)].length + 9.5, kSlack);
    const Passage& ring = During("M4_S2_Install_ClosingPlate_And_RingGasket", 1);
    EXPECT_NEAR(ring.duration, ring[VO(8)].length + 10, kSlack);

    const Passage& bars = During("M4_S3_Prepare_ManwayInsert", 0);
    EXPECT_NEAR(bars.duration, bars[VO(9)].length + 2 + bars[VO(10)].length + 1, kSlack);

    const Passage& lowering = During("M4_S4_Lower_ManwayInsert", 1);
    EXPECT_NEAR(lowering["BB_Chime"].at, 1, kSlack);
    EXPECT_NEAR(lowering[VO(12) + "_Extra"].at, 2, kSlack);
    EXPECT_NEAR(lowering.Pauses(), 2, kSlack);

    const Passage& video = During("M4_S5_Securing_Manway", 0);
    // The chime follows both voice clips, the video and 2 s of waiting: clips of 4 s and 5 s put
    // it at 4 + 5 + 7 + 2 = 18 s.
    EXPECT_NEAR(video["BB_Chime"].at,
                video[VO(12)].length + video[VO(13)].length + kVideoLength + 2, kSlack);
    const Passage& turning = During("M4_S5_Securing_Manway", 1);
    EXPECT_EQ(std::ranges::count(turning.sounds, "PlaceMent_SE", &Passage::Sound::clip), 3);
    const Passage& otherBars = During("M4_S5_Securing_Manway", 2);
    EXPECT_THAT(otherBars.Clips("voice"), ElementsAre("DoRestVO"));
    EXPECT_NEAR(otherBars.duration, 1 + otherBars["DoRestVO"].length + 5, kSlack);

    const Passage& keys = During("M4_S6_Tightening_LockingBars", 0);
    EXPECT_NEAR(keys[VO(16)].at, keys[VO(15)].length + 2.5, kSlack);
    const Passage& otherKeys = During("M4_S6_Tightening_LockingBars", 1);
    EXPECT_THAT(otherKeys.Clips("voice"), ElementsAre("DoRestVO"));
    EXPECT_NEAR(otherKeys.duration, 2 + otherKeys["DoRestVO"].length + 3, kSlack);

    const Passage& cloth = During("M4_S7_FinalCleanup", 0);
    EXPECT_NEAR(cloth[VO(18)].at, cloth[VO(17)].length + 2, kSlack);
    EXPECT_THAT(During("M4_S7_FinalCleanup", 1).Clips("voice"), ElementsAre(VO(19), VO(20)));
}

TEST_F(Module4, AClumsyTraineeLeavesAFinishedInsert) {
    Play("module-4", 11);
    ExpectASeatedAndLockedInsert();
}

TEST_F(Module4, AsASingleStepKeepsItsClipsAndWaitsInOrder) {
    Play("module-4-single");

    EXPECT_THAT(During("Module4", 1).Clips("voice"),
                ElementsAre(BMI(2), BMI(3), BMI(4), BMI(5), BMI(6)));
    const Passage& seat = During("Module4", 2);
    // kGrowth is the distance from (0, 0, 0) to (1, 1, 1) covered at 0.8 a second, about 2.17 s,
    // and it counts twice here. With clips of 5 s and 6 s the passage lasts about 30.3 s. The
    // tolerance is doubled because more parts add their own small error.
    EXPECT_NEAR(seat.duration,
                4 + seat[BMI(7)].length + kGrowth + 3 + seat[BMI(8)].length + kGrowth + 8,
                2 * kSlack);
    const Passage& bars = During("Module4", 3);
    EXPECT_NEAR(bars.duration, 2 + bars[BMI(9)].length + 2 + bars[BMI(10)].length, kSlack);
    EXPECT_THAT(During("Module4", 4).Clips("voice"), ElementsAre(BMI(11), "BMI_12_Extra"));
    const Passage& video = During("Module4", 5);
    // The fixed parts come to 6 + 2 + 2 + 7 + 4 = 21 s, on top of the two voice clips.
    EXPECT_NEAR(video[BMI(14)].at,
                6 + video[BMI(12)].length + 2 + video[BMI(13)].length + 2 + kVideoLength + 4,
                kSlack);
    EXPECT_NEAR(video.sounds.back().at, video.duration - 3, kSlack) << "the bar's chime";
    EXPECT_THAT(During("Module4", 6).Clips("voice"), ElementsAre(BMI(15), BMI(16)));
    EXPECT_TRUE(sim().ClothObj->Get<Interactable>().grabbed()) << "the cloth comes last, in reach";
}

TEST_F(Module4, AsASingleStepAClumsyTraineeLeavesAFinishedInsert) {
    Play("module-4-single", 11);
    ExpectASeatedAndLockedInsert();
}

TEST_F(Module4, AsASingleStepCountsAKeyThatWentInBeforeItsTurn) {
    // Subscribed before Play, so that the handler is already there when the internal step is
    // entered.
    StepScriptBase::InternalStepEntered.Add(&owner, [this](const StepScriptBase&, int index) {
        if (index != 6) return;
        // The second key is snapped in from within the first key's own Entered event, so it is
        // home before the step can begin to wait for it. A step that only listened for a later
        // entry would never finish.
        sim().SZSplitkey1->Entered.Once(
            &owner, [] { sim().SZSplitkey2->Snap(sim().Splitkey2II->Get<Interactable>()); });
    });
    Play("module-4-single");
    ExpectASeatedAndLockedInsert();
    EXPECT_FALSE(sim().Splitkey2II->Get<Interactable>().grabEnabled());
}

// Both halves glow while both outlines are shown, and the halves look alike, so each outline must
// read as the place of one half: the two stand apart, and each is turned as its own half waits and
// drawn toward the side where it waits.
TEST_F(Module4, EachHalfHasAnOutlineOfItsOwnTurnedAsItWaits) {
    struct Half {
        const Object* part;
        Object* outline;
    };
    // The two simulations fill different fields: where ManWayInsertLeft is unset, the numbered
    // pair is used. Both branches must list the halves in the same order, because the gap check
    // below expects the second outline at the greater z.
    const auto halves = [](const VarnelReactor_Sim& sim) -> std::array<Half, 2> {
        if (!sim.ManWayInsertLeft) {
            return {Half{&*sim.ManwayInsert1, &*sim.HMCManWayInsert1},
                    Half{&*sim.ManwayInsert2, &*sim.HMCManWayInsert2}};
        }
        return {
            Half{&sim.ManWayInsertLeft->object(), &sim.ManWayInsertLeftHighlighter->object()},
            Half{&sim.ManWayInsertRight->object(), &sim.ManWayInsertRightHighlighter->object()}};
    };
    for (const char* id : {"module-4", "module-4-single"}) {
        SCOPED_TRACE(id);
        simulator.Open(Simulation::Find(id));
        std::vector<Bounds> boxes;
        for (const Half& half : halves(sim())) {
            // The outline is switched on first, because only what is shown has bounds to measure.
            half.outline->SetActive(true);
            boxes.push_back(ShownBounds({half.outline}));
            ASSERT_FALSE(boxes.back().empty());
            EXPECT_LT(AngleBetween(half.part->forward(), half.outline->forward()), 1);
            // The product is positive only if both x values have the same sign: -0.4 and -0.1 give
            // 0.04, while -0.4 and 0.1 give -0.04 and fail.
            EXPECT_GT(half.part->position().x * boxes.back().center().x, 0) << "on its side";
        }
        // Overlapping boxes give a negative number. A first box that ends at z = -0.1 and a second
        // that starts at 0.05 leave 0.15, which passes.
        EXPECT_GT(boxes[1].min.z - boxes[0].max.z, 0.1) << "a gap between the two outlines";
    }
}

// The single step leaves the bar in the hand for a while after it has counted it.
TEST_F(Module4, ABarThatIsHomeCannotBeSwungBack) {
    AddUser();
    const Object& bar =
        Make("{use: bathtub/driven_locking_bar, at: [0, 1, -0.5], Collider: {enabled: true}}");
    auto& drive = bar.Get<AngularDrive>();
    Await(walkthrough::Take(body, Side::Right, bar.Get<Interactable>()));
    // Going to 0.7 and back to 0.2 shows that the bar still swings both ways before it is home;
    // without this, a bar that never moves back would pass the last check.
    Await(walkthrough::WorkDrive(body, Side::Right, drive, 0.7F));
    Await(walkthrough::WorkDrive(body, Side::Right, drive, 0.2F));
    EXPECT_NEAR(drive.value(), 0.2, 0.02);
    Await(walkthrough::WorkDrive(body, Side::Right, drive, 1));
    Await(walkthrough::WorkDrive(body, Side::Right, drive, 0.2F));
    // Compared exactly, unlike the 0.2 above: once the drive has reached 1, the same pull toward
    // 0.2 must not shift it at all, though the hand has not let go.
    EXPECT_EQ(drive.value(), 1);
}

}  // namespace
}  // namespace varnel
