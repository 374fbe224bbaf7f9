#include "modules/standard/silent_step.h"

namespace varnel {
namespace {

/// Takes the trainee onto the quench tray and through the safety checklist.
class M10_S0_Introduction final : public SilentStep {
    INTERNAL_STEPS(SafetyChecklist, EndStep)

    void OnEnter() override {
        SilentStep::OnEnter();
        ResetDirt();
        Teleport(sim->M10InitialSpawn);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::SafetyChecklist)) CloseInstructionPanel();
    }
};

Task M10_S0_Introduction::SafetyChecklist() {
    co_await Wait(1000);
    co_await ReadInstructionPanel();
    CompleteInternalStep();
}

Task M10_S0_Introduction::EndStep() {
    co_await ChimeAndEnd();
}

}  // namespace

REGISTER_TYPE(M10_S0_Introduction);

}  // namespace varnel
