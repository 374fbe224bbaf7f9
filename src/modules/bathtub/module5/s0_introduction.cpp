#include "modules/bathtub/module5/module5_step.h"

namespace varnel {
namespace {

/// Takes the trainee onto the bathtub and through the safety checklist.
class M5_S0_Introduction final : public Module5Step {
    INTERNAL_STEPS(SafetyChecklist, FinishingUp)

    void OnEnter() override {
        Module5Step::OnEnter();
        ResetDirt();
        Teleport(sim->atCenterOfBathtub);
    }
};

Task M5_S0_Introduction::SafetyChecklist() {
    co_await Introduce(clips().Bathtub_Quench_VO1, clips().Bathtub_Quench_VO2);
    CompleteInternalStep();
}

Task M5_S0_Introduction::FinishingUp() {
    co_await VoiceOver(clips().Bathtub_Quench_VO3);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M5_S0_Introduction);

}  // namespace varnel
