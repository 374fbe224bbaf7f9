/*
 * Gives the trainee a cloth, pulses the stains for two seconds, and waits until they are wiped
 * away. Completing CleanDirt starts the closing words from the completion handler, where they run
 * apart from the internal steps.
 */
#include "modules/bathtub/module3/module3_step.h"

namespace varnel {
namespace {

/// The trainee takes the cloth and wipes the finished tray.
class M3_S6_Final_Cleanup final : public Module3Step {
    INTERNAL_STEPS(GrabCloth, CleanDirt)

    Task Close();

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::CleanDirt)) Close();
    }
};

Task M3_S6_Final_Cleanup::GrabCloth() {
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO16);
    PopIn(sim->cleaningCloth);
    // Locked until the instruction has been given, and unlocked just before the step waits for the
    // grab.
    sim->cleaningCloth->DisableGrab();
    co_await Reminder(clips().Bathtub_RV_Tray_VO17);
    sim->cleaningCloth->EnableGrab();
    Pulse(sim->cleaningCloth);
    co_await ClothGrabbed(sim->cleaningCloth);
    CompleteInternalStep();
}

Task M3_S6_Final_Cleanup::CleanDirt() {
    for (const Ref<ObjectHighlighter>& stain : sim->DirtHiglighterM3) {
        Pulse(stain);
        PlayBlink();
    }
    co_await Wait(2000);
    // The pulses and the effects loop end before the dirt is set up, so the stains no longer flash
    // while they are being wiped.
    StopPulse(sim->DirtHiglighterM3);
    StopEffectsLoop();
    SetDirt(sim->DirtHiglighterM3);
    co_await Wipe(sim->dirtHandler, sim->progressCircle);
    CompleteInternalStep();
}

// The closing words go on after the run has ended.
Task M3_S6_Final_Cleanup::Close() {
    Hide(sim->cleaningCloth);
    Chime();
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO18);
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO19);
}

}  // namespace

REGISTER_TYPE(M3_S6_Final_Cleanup);

}  // namespace varnel
