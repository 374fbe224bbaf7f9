#include "modules/standard/silent_step.h"

namespace varnel {
namespace {

/// Takes the trainee onto the RV tray and through the safety checklist.
class M9_S0_Introduction final : public SilentStep {
    INTERNAL_STEPS(IntroDuction)

    void OnEnter() override {
        SilentStep::OnEnter();
        Teleport(sim->OnTopOfRVTray);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs) override {
        CloseInstructionPanel();
        Chime();
    }
};

Task M9_S0_Introduction::IntroDuction() {
    co_await Wait(1000);
    co_await ReadInstructionPanel();
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M9_S0_Introduction);

}  // namespace varnel
