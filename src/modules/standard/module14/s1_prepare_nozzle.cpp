/*
 * Has the trainee wipe off dirt with a cloth, then demonstrates two measurements that need no
 * input. The cloth taken in the first internal step is used in the second, which also puts it away
 * before the third begins.
 */
#include "modules/standard/module14/module14_step.h"

namespace varnel {
namespace {

constexpr vec3 kDepthTapeScale{2.5F, 2.5F, 2.3F};
constexpr float kTapeShownMs = 3500;

/// The trainee wipes the nozzle, and is shown how its bore and its depth are measured.
class M14_S1_Prepare_Nozzle final : public Module14Step {
    INTERNAL_STEPS(GrabCloth, CleanDirt, Measure)

    void OnEnter() override {
        Module14Step::OnEnter();
        ResetDirt(sim->dirtMaterial);
    }
};

Task M14_S1_Prepare_Nozzle::GrabCloth() {
    co_await VoiceOver(clips().Top_Inlet_Device_VO3);
    PopIn(sim->cleaningCloth);
    co_await Wait(1500);
    // The cloth appears before its instruction is spoken, so grabbing stays off until OfferCloth
    // turns it on after the clip.
    sim->cleaningCloth->DisableGrab();
    co_await OfferCloth(clips().Top_Inlet_Device_VO4, sim->cleaningCloth, sim->ClothHighlighter1);
    CompleteInternalStep();
}

Task M14_S1_Prepare_Nozzle::CleanDirt() {
    co_await Clean(sim->DirtHighligters1, sim->dirtHandler, sim->progressCircle);
    // Released before it is hidden, so that the hand does not go on holding a hidden cloth.
    sim->cleaningCloth->Ungrab();
    StopPulse(sim->DirtHighligters1);
    Hide(sim->cleaningCloth);
    Chime();
    CompleteInternalStep();
}

Task M14_S1_Prepare_Nozzle::Measure() {
    co_await Wait(1000);
    co_await VoiceOver(clips().Top_Inlet_Device_VO5);
    co_await Wait(1000);
    co_await VoiceOver(clips().Top_Inlet_Device_VO6);
    Show(sim->PointerArrow);
    co_await Wait(1500);
    PopIn(sim->measureTape);
    co_await Wait(kTapeShownMs);
    Hide(sim->measureTape);
    co_await ChimeAndPause();

    co_await VoiceOver(clips().Top_Inlet_Device_VO7);
    Show(sim->MeasureTape2);
    PlaySpawn();
    Animate(ScaleTo(sim->MeasureTape2, kDepthTapeScale, kPopInTime));
    // The wait starts together with the growth: of these 3.5 seconds, 1.5 go to growing and 2 are
    // left at full size.
    co_await Wait(kTapeShownMs);
    Hide({sim->MeasureTape2, sim->PointerArrow});
    co_await ChimeAndPause();

    co_await VoiceOver(clips().Top_Inlet_Device_VO8);
    co_await ChimeAndPause();
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M14_S1_Prepare_Nozzle);

}  // namespace varnel
