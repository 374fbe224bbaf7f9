#include "modules/bathtub/module3/module3_step.h"

namespace varnel {
namespace {

/// Takes the trainee onto the tray and through the safety checklist.
class M3_S0_Introduction final : public Module3Step {
    INTERNAL_STEPS(SafetyChecklist)

    void OnEnter() override {
        Module3Step::OnEnter();
        Teleport(sim->onTopOfKXTray);
        ResetDirt();
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs) override {
        CloseInstructionPanel();
    }
};

Task M3_S0_Introduction::SafetyChecklist() {
    co_await Wait(2000);
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO1);
    co_await ReadInstructionPanel();
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M3_S0_Introduction);

}  // namespace varnel
