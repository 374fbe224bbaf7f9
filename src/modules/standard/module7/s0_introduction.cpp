/*
 * Plays two clips and then waits until the instruction panel has been read. Completing the single
 * internal step closes the panel and starts one more clip.
 */
#include "modules/standard/module7/module7_step.h"

namespace varnel {
namespace {

/// Takes the trainee onto the scaffold and through the safety checklist.
class M7_S0_Introduction final : public Module7Step {
    INTERNAL_STEPS(SafetyChecklist)

    void OnEnter() override {
        Module7Step::OnEnter();
        ResetDirt();
        Teleport(sim->ScaffoldingRestCSGPanel);
        Hide(sim->instantTeleporter);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs) override {
        CloseInstructionPanel();
        // This handler is not a coroutine and cannot await the clip, so it starts it and returns.
        VoiceOver(clips().Standard_KX_Tray_VO3);
    }
};

Task M7_S0_Introduction::SafetyChecklist() {
    co_await VoiceOver(clips().Standard_KX_Tray_VO1);
    co_await VoiceOver(sim->sounds->SaftyUIVO);
    co_await ReadInstructionPanel();
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M7_S0_Introduction);

}  // namespace varnel
