#include "modules/bathtub/module6/module6_step.h"

namespace varnel {
namespace {

/// Takes the trainee to the foot of the ladder and through the safety checklist.
class M6_S0_Introduction final : public Module6Step {
    INTERNAL_STEPS(SafetyChecklist, EndStep)

    void OnEnter() override {
        Module6Step::OnEnter();
        Teleport(sim->onCSGPanelLadder);
    }
};

Task M6_S0_Introduction::SafetyChecklist() {
    co_await Wait(2000);
    co_await Introduce(clips().Bathtub_CSG_VO1, clips().Bathtub_CSG_VO2);
    CompleteInternalStep();
}

Task M6_S0_Introduction::EndStep() {
    co_await Conclude(clips().Bathtub_CSG_VO3);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M6_S0_Introduction);

}  // namespace varnel
