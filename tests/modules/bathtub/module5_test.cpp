#include "engine/context/varnel_reactor_sim.h"
#include "support/module_test.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using Module5 = ModuleTest;

const std::string kSetRing = "M5_S1_Setting_Quench_Ring";
const std::string kSeatRing = "M5_S2_Installing_Quench_Ring";
const std::string kBody = "M5_S3_Installing_Quench_Insert_Body";
const std::string kSwirl = "M5_S4_Installing_Quench_Insert_Swirl";

std::string VO(auto number) {
    return fmt::format("Bathtub_Quench_VO{}", number);
}

TEST_F(Module5, KeepsItsClipsAndWaitsInOrder) {
    Play("module-5");

    EXPECT_THAT(
        During(kSetRing, 1).Clips("voice"),
        ElementsAre(VO(6), "Spawn", "Blink", VO(7), "Spawn", "Blink", "Spawn", "Blink", VO(8)));
    const Passage& halves = During(kBody, 0);
    EXPECT_THAT(halves.Clips("voice"),
                ElementsAre(VO(15), VO(16), "Spawn", "Blink", VO(17), "Spawn", VO("17_1"), "Spawn",
                            "Blink", VO("17_2"), "Blink", "ItemPlacement"));
    EXPECT_NEAR(halves[VO(17)].at - halves[VO(16)].at, halves[VO(16)].length + 4.5, kSlack);
    const Passage& ring = During(kSeatRing, 0);
    EXPECT_THAT(ring.Clips("voice"), testing::IsSupersetOf({VO(9), VO(10), std::string("Blink")}));
    const Passage& bar = During(kBody, 3);
    EXPECT_NEAR(bar[VO(21)].at, 1.5 + bar[VO(20)].length + 5, kSlack);
    EXPECT_THAT(During("M5_S5_Final_Cleanup", 2).Clips("voice"), ElementsAre(VO(36), VO(37)));

    // The internal steps that run by themselves, and their seconds besides the narration.
    const std::vector<std::tuple<std::string, int, double>> pauses{{"M5_S0_Introduction", 1, 1},
                                                                   {kSetRing, 1, 14},
                                                                   {kSeatRing, 2, 2},
                                                                   {kBody, 1, 9},
                                                                   {kBody, 4, 6},
                                                                   {kBody, 6, 5},
                                                                   {kBody, 7, 1},
                                                                   {kSwirl, 4, 4.5},
                                                                   {kSwirl, 5, 3}};
    for (const auto& [step, index, seconds] : pauses) {
        EXPECT_NEAR(During(step, index).Pauses(), seconds, 2 * kSlack) << step << ' ' << index;
    }
}

TEST_F(Module5, RemindersRepeatTheInstructionAndAClumsyTraineeLocksEveryBar) {
    Play("module-5", 3);

    const Passage& segments = During(kSetRing, 0);
    EXPECT_THAT(segments.Clips("voice"), ElementsAre(VO(4), "Spawn", VO(5)));
    EXPECT_GT(segments.Last(VO(5)).at, segments["ItemPlacement"].at);
    EXPECT_THAT(During(kSeatRing, 1).Clips("voice"), ElementsAre(VO(11), VO(12), "Spawn", VO(13)));

    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    EXPECT_EQ(sim.quenchInsertRenderer->shownMaterial()->surface()->shading, Shading::Solid);
    EXPECT_THAT(sim.quenchRing1->object().position().y, testing::FloatNear(10.917F, 1e-3F));
    for (const ObjectHighlighter* glow : ObjectHighlighter::Running())
        EXPECT_FALSE(glow->pulsing()) << glow->object().name();

    // The steps' seats and the scene's offsets must come out as bars that point outward, each
    // with a key through its head.
    std::vector<const Object*> bars;
    std::vector<vec3> keys;
    for (const MeshRenderer* part : MeshRenderer::Running()) {
        if (part->object().name() == "LockingBar") bars.push_back(&part->object());
        if (part->object().name() == "hardware/split_key")
            keys.push_back(part->object().position());
    }
    EXPECT_EQ(bars.size(), 8U);
    for (const Object* bar : bars) {
        EXPECT_THAT(bar->rotation() * kRight, IsNear(glm::normalize(Flat(bar->position())), 0.01));
        EXPECT_THAT(keys, testing::Contains(IsNear(bar->position(), 0.002)));
    }
}

}  // namespace
}  // namespace varnel
