#include "engine/context/module_environment_manager.h"

#include "support/scene_test.h"
#include "support/stand_in_menu.h"

namespace varnel {
namespace {

class ModuleEnvironment : public SceneTest {
protected:
    static ModuleEnvironmentManager& manager() {
        return Scene::Get().root().GetInChildren<ModuleEnvironmentManager>();
    }

    /// Loads the reactor afresh, and tells which of its groups are shown.
    std::vector<int> LoadReactor() {
        simulator.LoadScene("reactor");
        Frame();
        std::vector<int> shown;
        for (int i = 0; i < std::ssize(manager().Modules); ++i) {
            if (manager().Modules[i]->active()) shown.push_back(i);
        }
        return shown;
    }
};

TEST_F(ModuleEnvironment, FollowsTheChoiceInTheMenu) {
    EXPECT_EQ(LoadReactor().size(), 7U) << "without the menu, the scene stays as it is";

    auto& menu = Make("{StandInMenu: {}, Platform: {menuManager: ., multiplayerEnabled: false}}")
                     .Get<StandInMenu>();
    // A choice shows its own group and the neighbours on either side, as far as they exist: 5
    // gives 4 to 6, and -1 leaves group 0 alone. For 6 and 13 no group is expected, yet the ladder
    // must still move.
    const std::map<int, std::vector<int>> groups{{-1, {0}},      {0, {0, 1}}, {1, {0, 1, 2}},
                                                 {5, {4, 5, 6}}, {6, {}},     {13, {}}};
    for (const auto& [choice, expected] : groups) {
        menu.selectedModuleIndex = choice;
        EXPECT_EQ(LoadReactor(), expected) << choice;
        Object& anchors = manager().object().Child(0);
        const Object& anchor = choice < 0 ? anchors : anchors.Child(choice);
        EXPECT_EQ(manager().LadderObject->localPosition(), anchor.localPosition()) << choice;
    }

    // The message counts modules from one, so index 14 is reported as Module 15.
    menu.selectedModuleIndex = 14;
    LoadReactor();
    EXPECT_EQ(Logged("The ladder transform is not set for Module 15"), 1);
}

}  // namespace
}  // namespace varnel
