#include <regex>

#include "engine/context/simulation_catalog.h"
#include "engine/step_manager.h"
#include "runtime/ui/text.h"
#include "support/scene_test.h"

namespace varnel {
namespace {

using WorldTexts = SceneTest;

// What a trainee reads in a simulation is written for them: it names no program or option of
// one, and shows no bare figures, such as the raw axes of a stick. A text that is only shown
// later counts too.
TEST_F(WorldTexts, NameNoOptionAndShowNoBareFigures) {
    const std::regex option(R"((^|\s)--?[a-z][-a-z]*)");
    const std::regex figures(R"(^[-+0-9.,\s]*[0-9][-+0-9.,\s]*$)");
    for (const Simulation& simulation : Simulation::All()) {
        SCOPED_TRACE(simulation.id);
        simulator.Open(simulation);
        Frame();
        while (!Scene::Get().root().FindInChildren<StepManager>(Hidden::Include)) Frame();
        ASSERT_THAT(Scene::Get().root().FindAll<Text>(Hidden::Include),
                    testing::Not(testing::IsEmpty()));
        for (const Text* text : Scene::Get().root().FindAll<Text>(Hidden::Include)) {
            EXPECT_FALSE(std::regex_search(text->text, option)) << text->text;
            EXPECT_FALSE(std::regex_match(text->text, figures)) << text->text;
        }
    }
}

}  // namespace
}  // namespace varnel
