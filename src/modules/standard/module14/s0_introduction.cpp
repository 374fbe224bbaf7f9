#include "modules/standard/module14/module14_step.h"

namespace varnel {
namespace {

/// Takes the trainee to the open nozzle, and tells what the job is.
class M14_S0_Introduction final : public Module14Step {
    INTERNAL_STEPS(Introduction)

    void OnEnter() override {
        Module14Step::OnEnter();
        sim->instantTeleporter->Teleport(*sim->TopOfReactor);
        ResetDirt(sim->dirtMaterial);
    }
};

Task M14_S0_Introduction::Introduction() {
    co_await Wait(2000);
    co_await VoiceOver(clips().Top_Inlet_Device_VO1);
    co_await Wait(1000);
    co_await VoiceOver(clips().Top_Inlet_Device_VO2);
    co_await ChimeAndPause();
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M14_S0_Introduction);

}  // namespace varnel
