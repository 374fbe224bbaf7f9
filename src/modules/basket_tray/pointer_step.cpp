#include "modules/basket_tray/pointer_step.h"

namespace varnel {

Task PointerStep::Selection(std::string tag, Objects untilAny) {
    auto& selected = sim->straightPointer->Selected;
    selected.Once(this, [untilAny] { StopPulse(untilAny); });
    co_await PointAt(selected, sim->activateRay, std::move(tag));
}

Task PointerStep::Confirmation(std::string tag, Objects glows) {
    co_await Selection(std::move(tag));
    StopPulse(glows);
    Chime();
}

Task PointerStep::EndCleaning() {
    Chime();
    co_await Wait(1000);
    Hide(sim->ClothInteractionUIFill);
    co_await PutClothAway();
}

}  // namespace varnel
