#include "modules/bathtub/module4/module4_step.h"

namespace varnel {
namespace {

/// Takes the trainee onto the tray and tells them what is to be done.
class M4_S0_Introduction final : public Module4Step {
    INTERNAL_STEPS(Introduction)

    void OnEnter() override {
        Module4Step::OnEnter();
        ResetDirt();
        Teleport(sim->OntopofBathtub);
    }
};

Task M4_S0_Introduction::Introduction() {
    co_await Wait(1000);
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO1);
    Chime();
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M4_S0_Introduction);

}  // namespace varnel
