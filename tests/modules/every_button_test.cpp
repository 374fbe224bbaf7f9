#include "support/presser.h"
#include "support/scene_test.h"
#include "walkthrough/module_run.h"

namespace varnel {
namespace {

// How often the scene is looked over for a button that has come into view: sooner than the trainee
// reacts to one.
constexpr double kLookout = 0.2;

using Way = Presser::Way;

/// Plays every simulation with the scripted trainee. Whenever a button comes into view, the test
/// takes the user over and presses it once, in one way; then the trainee goes on. The exit comes
/// last, once the work is done.
class EveryButton : public SceneTest, public testing::WithParamInterface<Way> {
protected:
    void Play(const Simulation& simulation) {
        presser_.Clear();
        simulator.Open(simulation);
        walkthrough::Recorder recorder(headset, {}, {});
        for (bool ended = false; !ended;) {
            {
                walkthrough::ModuleRun run({simulator, headset, recorder}, simulation, {}, false);
                // It may have come to its end while the user pressed buttons.
                const auto atEnd = [&] { return run.AtEnd() || recorder.completions() > 0; };
                double look = Now();
                run.PlayUntil([&] {
                    if (Now() < look) return false;
                    look = Now() + kLookout;
                    return atEnd() || !presser_.Untried(exitLater_).empty();
                });
                ended = atEnd();
            }
            for (Presser::Pressable* button : presser_.Untried(ended ? nullptr : exitLater_))
                presser_.Press(*button, simulation.id);
        }
        EXPECT_TRUE(presser_.Seen("Exit")) << simulation.id << ": the exit was never in view";
    }

private:
    Presser presser_{headset, [this] { simulator.Frame(headset); }, GetParam()};
    std::function<bool(const Presser::Pressable&)> exitLater_ =
        [](const Presser::Pressable& button) { return button.label == "Exit"; };
};

// Each button of each simulation answers a single press once, by a finger and by the ray alike:
// the panels' buttons, the touch buttons such as the basket's Start and the menu's fold, the
// targets that look like buttons and are selected by the ray, and the fields.
TEST_P(EveryButton, AnswersOnePressOnce) {
    for (const Simulation& simulation : Simulation::All()) {
        SCOPED_TRACE(simulation.id);
        Play(simulation);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, EveryButton, testing::Values(Way::Finger, Way::Ray),
                         [](const auto& way) {
                             return way.param == Way::Finger ? "Fingertip" : "RayAndTrigger";
                         });

}  // namespace
}  // namespace varnel
