/*
 * Has the trainee take a cloth and wipe the dirt away, then plays two closing clips. GrabCloth and
 * CleanDirt each complete their phase, and the handler puts the cloth away with a chime once the
 * wiping is done.
 */
#include "modules/bathtub/module5/module5_step.h"

namespace varnel {
namespace {

/// The trainee wipes the bathtub. The module rests in the last internal step until they leave.
class M5_S5_Final_Cleanup final : public Module5Step {
    INTERNAL_STEPS(GrabCloth, CleanDirt, FinishingUp)

    void OnEnter() override {
        Module5Step::OnEnter();
        Teleport(sim->nearCenterOfBathtub);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (!Is(args, InternalStep::CleanDirt)) return;
        Hide(sim->cleaningCloth);
        Chime();
    }
};

Task M5_S5_Final_Cleanup::GrabCloth() {
    co_await VoiceOver(clips().Bathtub_Quench_VO34);
    co_await OfferCloth(sim->cleaningCloth, clips().Bathtub_Quench_VO35);
    // OfferCloth allows grabbing only as its last act, so a grab cannot come before this wait.
    co_await sim->cleaningCloth->Grabbed;
    CompleteInternalStep();
}

Task M5_S5_Final_Cleanup::CleanDirt() {
    Pulse(sim->M5DirtHighligters);
    co_await Wait(1000);
    // The highlighters go on pulsing through the wiping and stop only when Wipe has ended.
    SetDirt(sim->M5DirtHighligters);
    co_await Wipe(sim->dirtHandler, sim->progressCircle);
    StopPulse(sim->M5DirtHighligters);
    CompleteInternalStep();
}

Task M5_S5_Final_Cleanup::FinishingUp() {
    co_await VoiceOver(clips().Bathtub_Quench_VO36);
    co_await VoiceOver(clips().Bathtub_Quench_VO37);
}

}  // namespace

REGISTER_TYPE(M5_S5_Final_Cleanup);

}  // namespace varnel
