/*
 * Runs step scripts through a StepManager and compares the log with the expected order of events.
 * Traced waits at each internal step until the shared event go is raised, which lets a test
 * advance a run by hand and without frames. The remaining tests cover faults, an empty list of
 * internal steps, the timed sample steps and who may start a session.
 */
#include "engine/context/start_sim.h"
#include "engine/step_manager.h"
#include "engine/step_script.h"
#include "platform/platform.h"
#include "support/scene_test.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Logs its turns, and completes an internal step whenever `go` is raised.
class Traced : public StepScript<SimScript> {
public:
    // Static, so that a test can raise it without holding the step. It reaches whichever Traced is
    // waiting at that moment.
    static inline Event<> go;

private:
    INTERNAL_STEPS(First, Second)

    void OnEnter() override {
        // The base starts the first internal step, which runs up to its co_await before this call
        // returns. That is why "entered" stands before "set up" in the log.
        StepScript::OnEnter();
        log::Info("set up {}", stepindex);
    }
    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        log::Info("completed {}.{}", stepindex, args.CompletedStepIndex);
    }

    FIELD(Ref<Object>, needed);
};
// Lets the scene text below create a Traced by its name.
REGISTER_TYPE(Traced);

Task Traced::First() {
    log::Info("entered {}.0", stepindex);
    co_await go;
    CompleteInternalStep();
}

Task Traced::Second() {
    // With needed left empty this line faults, after First has already completed. The fault test
    // relies on that.
    needed->SetActive(true);
    co_await go;
    CompleteInternalStep();
}

using Steps = SceneTest;

TEST_F(Steps, RunFromTheInitialOneOnceAndHandOverWithinOneCall) {
    // The null at index 0 is skipped because the run starts at index 1.
    auto& sim = Make(R"(
        SimScript: {}
        StepManager:
          _sim: .
          StartAutomatically: false
          initialStepindex: 1
          _steps: [null, {Traced: {needed: .}}, {Traced: {needed: .}}])")
                    .Get<SimScript>();
    sim.SimCompleted.Add(&owner, [] { log::Info("SimCompleted"); });
    Wait(1);
    // Drops what was logged while the scene was set up, so that the list below begins with the
    // start of the run.
    log.clear();
    sim.StartSim();
    Traced::go();
    sim.StartSim();
    // Three of these finish the run: 1.1, 2.0 and 2.1. The fourth finds no step waiting and must
    // add nothing to the log.
    for (int i = 0; i < 4; ++i) Traced::go();
    EXPECT_THAT(
        log, ElementsAre("entered 1.0", "set up 1", "completed 1.0",
                         "The run has begun already: a further start is ignored", "completed 1.1",
                         "AllInternalstepcomplete", "StepComplete", "entered 2.0", "set up 2",
                         "completed 2.0", "completed 2.1", "AllInternalstepcomplete",
                         "StepComplete", "SimCompleted", "All Steps Completed"));
    EXPECT_EQ(sim.object().Get<StepManager>().currentStep, nullptr);
}

TEST_F(Steps, AFaultIsLoggedAndHoldsTheRunWhereItIs) {
    // The fields of each fault go into the StepManager, beside the message it must cause. In the
    // last one the run would start at Traced, yet Step1 before it is still checked against the
    // sim.
    const std::pair<const char*, const char*> faults[] = {
        {"_steps: [Traced]", "The reference 'needed' is empty"},
        {"_steps: [Traced], initialStepindex: 1", "Step 1 is out of range"},
        {"_steps: [Step1, Traced], initialStepindex: 1", "Invalid cast: Step1 needs a DemoSim"},
    };
    for (const auto& [fields, message] : faults) {
        Make(fmt::format("{{SimScript: {{}}, StepManager: {{_sim: ., {}}}}}", fields));
        Frame();
        // The first raise completes First and leads into the empty reference, and the second would
        // complete the step if the fault had not stopped it.
        Traced::go();
        Traced::go();
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(message)));
    }
    EXPECT_EQ(Logged("StepComplete"), 0);
}

TEST_F(Steps, AnEnumerationOfNoneAloneEntersNothing) {
    InternalStepsHandler handler;
    handler.AllInternalStepsCompleteEvent.Add(&owner, [] { ADD_FAILURE(); });
    handler.EnterStepEvent.Add(&owner, [] { ADD_FAILURE(); });
    // Here -1 is the None of an enumeration. Neither it nor an empty list may raise an event, so
    // both listeners fail the test.
    handler.Initialize({-1});
    handler.Initialize({});
}

TEST_F(Steps, TheSampleStepsTakeTwoSecondsEach) {
    Make("{DemoSim: {}, StepManager: {_sim: ., _steps: [Step1, Step2]}}");
    log.clear();
    Wait(1.9);
    // Taking the log with exchange empties it, so each check sees only its own stretch of time.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("Step1 OnEnter", "InteranlStep1"));
    Wait(2);
    // By 3.9 s Step1 has ended at about 2 s, its InternalStep2 taking hardly any time. Step2 then
    // ends at about 4 s, within the last wait.
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre("InternalStep2", "AllInternalstepcomplete", "Step1 OnExit",
                            "StepComplete", "Step2 OnEnter"));
    Wait(0.2);
    EXPECT_THAT(log, ElementsAre("Step2 OnExit", "StepComplete", "All Steps Completed"));
}

TEST_F(Steps, InASessionOnlyTheTrainerStartsAndTheFirstPlatformStays) {
    const Object& scene = Make("{SimScript: {}, NetView: {}, StartSim: .}");
    int starts = 0;
    scene.Get<SimScript>().SimStarted.Add(&owner, [&] { ++starts; });
    scene.Get<StartSim>().OnSimStart();
    EXPECT_EQ(starts, 1) << "without a platform anybody may";

    auto& platform = Make("Platform: {}").Get<Platform>();
    const Ref later = Make("Platform: {multiplayerEnabled: false}");
    Frame();
    // The second platform is gone after a frame. Had it replaced the first, its disabled
    // multiplayer setting would apply to the roles below.
    EXPECT_FALSE(later);
    // The trainer comes last, so the count must stay at 1 for the first two roles and rise to 2
    // only then.
    for (const e_UserRole role : {e_UserRole::None, e_UserRole::trainee, e_UserRole::trainer}) {
        platform.userRole.Set(role);
        scene.Get<StartSim>().OnSimStart();
        EXPECT_EQ(starts, role == e_UserRole::trainer ? 2 : 1);
    }
}

}  // namespace
}  // namespace varnel
