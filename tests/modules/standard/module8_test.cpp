/*
 * Plays module 8 once, checks its passages against a table in which the chime is the one sound
 * allowed, then looks at the keys and stains that the run leaves in the scene.
 */
#include "engine/context/varnel_reactor_sim.h"
#include "support/module_test.h"

namespace varnel {
namespace {

using Module8 = ModuleTest;

TEST_F(Module8, OnlyChimesAndLeavesACleanKeyedTray) {
    Play("module-8");

    struct Expected {
        const char* step;
        int index;
        size_t chimes;
        // Seconds, or empty where the length is left open. A row ending in 1, 1, 1 means index 1,
        // one chime and one second.
        std::optional<double> duration;
    };
    const std::vector<Expected> passages{
        {"M8_S0_Introduction", 0, 0, {}},
        {"M8_S0_Introduction", 1, 1, 1},
        {"M8_S1_Install_Outer_RV_Tray", 0, 1, {}},
        {"M8_S1_Install_Outer_RV_Tray", 1, 1, 1},
        {"M8_S2_Install_inner_RV_Panels", 0, 1, {}},
        {"M8_S2_Install_inner_RV_Panels", 1, 1, {}},
        {"M8_S2_Install_inner_RV_Panels", 2, 1, 1},
        {"M8_S3_Tightening_RV_Panels", 0, 1, {}},
        {"M8_S3_Tightening_RV_Panels", 1, 1, 4.5},
        {"M8_S4_Final_Cleanup", 0, 0, {}},
        {"M8_S4_Final_Cleanup", 1, 1, {}},
        {"M8_S4_Final_Cleanup", 2, 0, {}},
    };
    for (const auto& [step, index, chimes, duration] : passages) {
        SCOPED_TRACE(fmt::format("{} {}", step, index));
        const Passage& passage = During(step, index);
        EXPECT_EQ(passage.sounds.size(), chimes);
        for (const Passage::Sound& sound : passage.sounds) EXPECT_EQ(sound.clip, "BB_Chime");
        // With no expected duration the passage is compared with itself, so the difference is 0
        // and the check passes.
        EXPECT_NEAR(passage.duration, duration.value_or(passage.duration), kSlack);
    }

    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    for (const Ref<Object>& key : {sim.AutoPlaceSplitkeyLeft, sim.AutoPlaceSplitkeyRight,
                                   sim.AutoPlaceSplitkeyForward, sim.AutoPlaceSplitkeyBackward})
        EXPECT_THAT(key->position(), IsNear(vec3(0, 16.6, 0), 1e-4));
    // With no stains the loop below would check nothing and still pass, so the test stops here
    // instead.
    ASSERT_FALSE(sim.M8Dirt.empty());
    for (const Ref<Object>& stain : sim.M8Dirt)
        EXPECT_EQ(stain->Get<MeshRenderer>().material().cleanliness(), 1);
}

}  // namespace
}  // namespace varnel
