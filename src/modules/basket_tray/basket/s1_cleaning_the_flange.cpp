/*
 * Has the flange wiped in two internal steps, the voice-overs first and then the cloth. The second
 * goes from one awaited event to the next: cloth taken, flange cleaned, cloth put away. The
 * cleaner is shown only after the first of these, so the wiping follows the taking of the cloth.
 */
#include "modules/basket_tray/basket/basket_step.h"

namespace varnel {
namespace {

constexpr vec3 kProgressPosition{0.361F, 2.945F, 0.233F};
constexpr vec3 kProgressAngles{45.21F, 52.027F, 5};

/// The trainee wipes the flange that the basket will stand on.
class BB_Step1 final : public BasketStep {
    INTERNAL_STEPS(InternalStepOne, InternalStepTwo)

    void OnEnter() override {
        panel().SetStep(1, "Wipe the flange of the outlet with the cloth.");
        BasketStep::OnEnter();
    }
};

Task BB_Step1::InternalStepOne() {
    co_await Wait(1000);
    co_await VoiceOver(clips().BB_2);
    co_await VoiceOver(clips().BB_3);
    CompleteInternalStep();
}

Task BB_Step1::InternalStepTwo() {
    GrowCloth();
    co_await Wait(1000);
    Pulse(sim->Cloth);
    Show({sim->DirtPreview, sim->ClothInteractionUIFill});
    sim->ClothInteractionUIFill->SetPose({kProgressPosition, Euler(kProgressAngles)});
    co_await ClothTaken();

    OpenFlangeCleaner(*sim);
    // Registered before the wait below, since wiping starts before it ends; the preview goes at
    // that start.
    sim->cleaninganim->started.Once(this, [this] { Hide(sim->DirtPreview); });
    co_await sim->cleaninganim->cleaning;

    log::Info("Cleaned");
    Hide(sim->cleaninganim);
    Chime();
    co_await Wait(1000);
    Hide(sim->ClothInteractionUIFill);
    co_await PutClothAway();
    PlayDisappear();
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(BB_Step1);

}  // namespace varnel
