/*
 * Runs the closing step of module 7: the trainee is offered a cloth, grabs it and wipes the dirt
 * panel. GrabCloth and CleanDirt are internal steps, and each one hands over by calling
 * CompleteInternalStep as its last act. Close is not on that list; the completion handler starts
 * it.
 */
#include "modules/standard/module7/module7_step.h"

namespace varnel {
namespace {

constexpr vec3 kScaffoldRaised{0, 9.72F, 0};

/// Back above the deck, the trainee takes the cloth and wipes the finished tray.
class M7_S5_FinalCleanup final : public Module7Step {
    INTERNAL_STEPS(GrabCloth, CleanDirt)

    Task Close();

    void OnEnter() override {
        Module7Step::OnEnter();
        sim->Scaffolding->SetPosition(kScaffoldRaised);
        Show(sim->WoodenBoard2);
        GoTo(sim->ScaffoldingRestCSGPanel);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        // The end of GrabCloth arrives here too and is ignored, since the cloth is still needed
        // for the wiping. Close is started and not awaited, so the handler returns at its first
        // pause.
        if (Is(args, InternalStep::CleanDirt)) Close();
    }
};

Task M7_S5_FinalCleanup::GrabCloth() {
    co_await Wait(2000);
    co_await VoiceOver(clips().Standard_KX_Tray_VO27);
    PopIn(sim->cleaningCloth);
    co_await Wait(2000);
    sim->cleaningCloth->DisableGrab();
    co_await Reminder(clips().Standard_KX_Tray_VO28);
    PlayBlink();
    Pulse(sim->cleaningCloth);
    sim->cleaningCloth->EnableGrab();
    co_await ClothGrabbed(sim->cleaningCloth);
    CompleteInternalStep();
}

Task M7_S5_FinalCleanup::CleanDirt() {
    Pulse(sim->DirtPanelM7);
    co_await Wait(2000);
    SetDirt(sim->DirtPanelM7);
    co_await Wipe(sim->dirtHandler, sim->progressCircle);
    CompleteInternalStep();
}

// The closing words go on after the run has ended.
Task M7_S5_FinalCleanup::Close() {
    Hide(sim->cleaningCloth);
    Chime();
    co_await Wait(1000);
    co_await VoiceOver(clips().Standard_KX_Tray_VO29);
    co_await VoiceOver(clips().Standard_KX_Tray_VO30);
}

}  // namespace

REGISTER_TYPE(M7_S5_FinalCleanup);

}  // namespace varnel
