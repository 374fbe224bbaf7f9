#include "modules/standard/module8/module8_step.h"

namespace varnel {
namespace {

/// Takes the trainee onto the tray and through the safety checklist.
class M8_S0_Introduction final : public Module8Step {
    INTERNAL_STEPS(SafetyChecklist, EndStep)

    void OnEnter() override {
        Module8Step::OnEnter();
        ResetDirt();
        Teleport(sim->forAcrossRVpanels);
    }
};

Task M8_S0_Introduction::SafetyChecklist() {
    co_await Wait(1000);
    co_await ReadInstructionPanel(/*silent=*/true);
    CloseInstructionPanel();
    CompleteInternalStep();
}

Task M8_S0_Introduction::EndStep() {
    co_await ChimeAndEnd();
}

}  // namespace

REGISTER_TYPE(M8_S0_Introduction);

}  // namespace varnel
