#include "engine/step_manager.h"
#include "support/menu_test.h"
#include "walkthrough/module_run.h"

namespace varnel {
namespace {

using OneAfterAnother = MenuTest;

// A user who has walked about in one module begins the next where it puts them, not as many
// steps off: from module 10's end, such steps led out of module 11's boards, through the wall.
TEST_F(OneAfterAnother, EveryListedModuleIsTrainedToItsEndAfterTheOneAboveIt) {
    Start();
    user().LogIn(kTrainee);
    walkthrough::Recorder recorder(headset(), {}, {});
    for (const Simulation& simulation : Simulation::All()) {
        if (simulation.name.empty()) continue;
        user().Pick(simulation.name);
        user().WaitUntil("the module", [] {
            return !Scene::Get().root().FindAll<StepManager>(Hidden::Include).empty();
        });
        walkthrough::ModuleRun({simulator(), headset(), recorder}, simulation, {}, false).Finish();
        user().Exit();
    }
}

}  // namespace
}  // namespace varnel
