/*
 * Carries out the shared handling of highlights, tools and the cloth, which a step lays out, has
 * taken, and finally puts away.
 */
#include "modules/basket_tray/basket_tray_step.h"

namespace varnel {

void BasketTrayStep::InitAndPulse(const Ref<ObjectHighlighter>& glow) {
    glow->Init();
    Pulse(glow);
}

Task BasketTrayStep::Taken(Ref<InteractableEventSync> tool, Ref<ObjectHighlighter> glow) {
    tool->interactable->EnableGrab();
    co_await tool->Grabbed;
    Chime();
    StopPulse(glow);
}

void BasketTrayStep::LayClothAt(vec3 position) {
    sim->ClothObj->SetPose({position});
    Show(sim->ClothObj);
}

void BasketTrayStep::ShowProgress() {
    Show(sim->ClothInteractionUIFill);
    sim->DirtSlider->SetValue(0);
}

Task BasketTrayStep::PutClothAway() {
    co_await Wait(1000);
    // The cloth leaves the hand before it is locked, and is hidden only afterwards, so no hand
    // still holds a hidden object.
    sim->cloth->interactable->Ungrab();
    sim->cloth->interactable->DisableGrab();
    co_await Wait(1000);
    Hide(sim->ClothObj);
}

}  // namespace varnel
