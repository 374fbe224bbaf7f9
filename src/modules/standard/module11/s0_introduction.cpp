/*
 * Teleports the trainee, waits two seconds, then holds at the instruction panel until it has been
 * read. The completion handler closes the panel, and each coroutine hands over to the next by
 * calling CompleteInternalStep.
 */
#include "modules/standard/module11/module11_step.h"

namespace varnel {
namespace {

/// Takes the trainee onto the boards over the quench ring, and through the safety checklist.
class M11_S0_Introduction final : public Module11Step {
    INTERNAL_STEPS(spawn_trainee, instructions_checklist, outro)

    void OnEnter() override {
        Module11Step::OnEnter();
        Teleport(sim->on_top_standard_quench_assembly);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::instructions_checklist)) CloseInstructionPanel();
    }
};

Task M11_S0_Introduction::spawn_trainee() {
    co_await Wait(2000);
    CompleteInternalStep();
}

Task M11_S0_Introduction::instructions_checklist() {
    co_await ReadInstructionPanel();
    CompleteInternalStep();
}

Task M11_S0_Introduction::outro() {
    log::Info("Completed Internal Step HERE!!!!");
    CompleteInternalStep();
    // Nothing is awaited here, so this co_return is what makes the function a coroutine.
    co_return;
}

}  // namespace

REGISTER_TYPE(M11_S0_Introduction);

}  // namespace varnel
