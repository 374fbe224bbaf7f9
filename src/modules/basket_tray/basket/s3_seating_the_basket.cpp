/*
 * Runs two internal steps: the basket is grabbed and snapped onto its seat, then the gauge is
 * taken and snapped into the gap. Each coroutine plays its clips, reveals what is needed next,
 * waits for the trainee's hands to raise an event, and ends with CompleteInternalStep. The second
 * relies on the first having left the basket seated and locked.
 */
#include "modules/basket_tray/basket/basket_step.h"

namespace varnel {
namespace {

/// The seat is measured; the trainee sets the basket on it and checks the gap under its foot.
class BB_Step3 final : public BasketStep {
    INTERNAL_STEPS(InternalStepOne, InternalStepTwo)

    void OnEnter() override {
        panel().SetStep(3,
                        "Set the basket on the outlet, and check the gap with the feeler gauge.");
        BasketStep::OnEnter();
    }
};

Task BB_Step3::InternalStepOne() {
    co_await Wait(1000);
    co_await VoiceOver(clips().BB_11);
    Chime();
    co_await VoiceOver(clips().BB_12);
    Show({sim->GO_MeasuringTape, sim->GO_Arrow});
    PlaySpawn();
    co_await Wait(5000);
    Hide({sim->GO_Arrow, sim->GO_MeasuringTape});
    PlayDisappear();
    co_await ChimeAfter(1000);
    co_await VoiceOver(clips().BB_13);

    const Ref<Interactable> basket = sim->Interactable_BB_Full->interactable;
    InitAndPulse(sim->OH_BB_Full);
    basket->EnableGrab();
    // Registered before the wait on the snap, since the grab comes first. It runs once, so a
    // basket that is dropped and picked up again does not repeat it.
    sim->Interactable_BB_Full->Grabbed.Once(this, [this] {
        StopPulse(sim->OH_BB_Full);
        Hide(sim->SnapZone_BB_Full);
    });
    Show(sim->BB_AssemblySnapZone);
    co_await sim->BB_AssemblySnapZone->Get<SnapZoneSync>().Snapped;

    PlayPlacement();
    SoilBasket(*sim);
    // Locked once it has snapped, so that the basket cannot be lifted off again while its gap is
    // being checked.
    basket->DisableGrab();
    CheckColliderOFF(basket->meshContainer);
    CloseZone(sim->BB_AssemblySnapZone);
    CompleteInternalStep();
}

Task BB_Step3::InternalStepTwo() {
    co_await VoiceOver(clips().BB_14);
    Show(sim->FeerlerGaugeGameObj);
    co_await VoiceOver(clips().PopSFX);
    co_await VoiceOver(clips().BB_15);
    Show(sim->Gauge);
    InitAndPulse(sim->OH_BB_FeelerGuage);
    Blend(sim->BB_FeelerGauge, 0);
    co_await Taken(sim->Gauge, sim->OH_BB_FeelerGuage);

    sim->FeelerGaugeAnim->Play();
    Show(sim->Feeler);
    co_await sim->Feeler->Snapped;

    sim->Gauge->interactable->DisableGrab();
    co_await VoiceOver(clips().BB_16);
    Chime();
    co_await Wait(1000);
    Hide(sim->Feeler);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(BB_Step3);

}  // namespace varnel
