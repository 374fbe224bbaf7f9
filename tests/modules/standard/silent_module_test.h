#pragma once

#include "engine/context/varnel_reactor_sim.h"
#include "support/module_test.h"

namespace varnel {

/// For the modules whose only sound is the chime.
class SilentModuleTest : public ModuleTest {
protected:
    /// An internal step that needs nothing of the trainee. The chimes include its completion's.
    struct Timing {
        std::string step;
        int index;
        double duration;
        std::vector<double> chimes;
    };

    static VarnelReactor_Sim& sim() {
        return Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    }

    void ExpectTimings(const std::vector<Timing>& timings) const {
        for (const auto& [step, index, duration, chimes] : timings) {
            SCOPED_TRACE(fmt::format("{} {}", step, index));
            const Passage& passage = During(step, index);
            EXPECT_NEAR(passage.duration, duration, kSlack);
            std::vector<double> heard;
            for (const Passage::Sound& sound : passage.sounds) {
                EXPECT_EQ(sound.clip, "BB_Chime");
                heard.push_back(sound.at);
            }
            EXPECT_THAT(heard, testing::Pointwise(testing::DoubleNear(kSlack), chimes));
        }
    }
};

}  // namespace varnel
