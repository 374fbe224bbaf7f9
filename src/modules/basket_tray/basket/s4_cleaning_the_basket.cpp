/*
 * Lays a cloth on the basket, waits for the trainee to take it, and then waits for the cleaner to
 * report that the dirt is gone. The progress bar is shown before the cloth is unlocked, and the
 * cloth is put away after the wiping.
 */
#include "modules/basket_tray/basket/basket_step.h"

namespace varnel {
namespace {

constexpr vec3 kProgressPosition{0.446F, 3.278F, 0.025F};
constexpr vec3 kProgressAngles{45.21F, 83.938F, 5};

/// The trainee wipes the seated basket.
class BB_Step4 final : public BasketStep {
    INTERNAL_STEPS(InternalStepOne)

    void OnEnter() override {
        panel().SetStep(4, "Wipe the basket with the cloth.");
        BasketStep::OnEnter();
    }
};

Task BB_Step4::InternalStepOne() {
    co_await Wait(1000);
    co_await VoiceOver(clips().BB_17);
    // Locked while the clips play; ClothTaken unlocks it when the step is ready to listen.
    sim->cloth->interactable->DisableGrab();
    LayClothAt(kTopOfBasket);
    GrowCloth();
    co_await Wait(1000);
    Pulse(sim->Cloth);
    co_await VoiceOver(clips().BB_18);
    sim->ClothInteractionUIFill->SetPose({kProgressPosition, Euler(kProgressAngles)});
    ShowProgress();
    co_await ClothTaken();

    const Ref<CleaningBB> cleaner = sim->BBDirt;
    CheckColliderON(cleaner);
    co_await cleaner->cleaningBB;

    CheckColliderOFF(cleaner);
    Hide({cleaner->bbDirtLeft, cleaner->bbDirtRight, sim->ClothInteractionUIFill});
    co_await PutClothAway();
    PlayDisappear();
    co_await Wait(1000);
    co_await VoiceOver(clips().BB_19);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(BB_Step4);

}  // namespace varnel
