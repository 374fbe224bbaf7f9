/*
 * Layers the ray selection: Confirmation calls Selection, which switches the ray on and calls
 * Chosen, which waits for the tag and switches it off.
 */
#include "modules/basket_tray/pointer_step.h"

namespace varnel {

Task PointerStep::Selection(std::string tag, Objects untilAny) {
    sim->activateRay->Receive(true);
    co_await Chosen(std::move(tag), std::move(untilAny));
}

Task PointerStep::Chosen(std::string tag, Objects untilAny) {
    auto& selected = sim->straightPointer->Selected;
    selected.Once(this, [untilAny] { StopPulse(untilAny); });
    const auto hasTag = [tag](const PointerEventData& data) {
        // A selection without a target or with another tag is passed over, and the ray stays on.
        return data.target && data.target->tag() == tag;
    };
    co_await RaisedWith(*this, selected, hasTag);
    sim->activateRay->Receive(false);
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
