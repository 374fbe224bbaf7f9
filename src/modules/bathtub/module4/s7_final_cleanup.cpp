#include "modules/bathtub/module4/module4_step.h"

namespace varnel {
namespace {

/// The trainee takes the cloth and wipes the lid of the insert.
class M4_S7_FinalCleanup final : public Module4Step {
    INTERNAL_STEPS(GrabCloth, CleanDirt)

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::CleanDirt)) SignOff();
    }

    // The closing words go on after the run has ended.
    Task SignOff() {
        Hide(sim->cleaningCloth);
        Chime();
        co_await VoiceOver(clips().Bathtub_Manway_Insert_VO19);
        co_await VoiceOver(clips().Bathtub_Manway_Insert_VO20);
    }
};

Task M4_S7_FinalCleanup::GrabCloth() {
    const Ref<Interactable> cloth = sim->cleaningCloth;
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO17);
    PopIn(cloth);
    co_await Wait(2000);
    cloth->DisableGrab();
    co_await Reminder(clips().Bathtub_Manway_Insert_VO18);
    PlayBlink();
    Pulse(cloth);
    cloth->EnableGrab();
    co_await ClothGrabbed(cloth);
    CompleteInternalStep();
}

Task M4_S7_FinalCleanup::CleanDirt() {
    Pulse(sim->DirtPanelM4);
    SetDirt(sim->DirtPanelM4);
    co_await Wipe(sim->dirtHandler, sim->progressCircle);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M4_S7_FinalCleanup);

}  // namespace varnel
