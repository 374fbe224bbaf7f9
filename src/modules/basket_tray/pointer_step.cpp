#include "modules/basket_tray/pointer_step.h"

namespace varnel {

Task PointerStep::Selection(std::string tag, Objects untilAny, float rayAfter) {
    auto& selected = sim->straightPointer->Selected;
    selected.Once(this, [untilAny] { StopPulse(untilAny); });
    if (rayAfter <= 0) {
        co_await PointAt(selected, sim->activateRay, std::move(tag));
        co_return;
    }
    // Listening before the ray is on keeps a selection that a session sends in the meantime.
    const auto hasTag = [tag](const PointerEventData& data) {
        return data.target && data.target->tag() == tag;
    };
    const Task chosen = RaisedWith(*this, selected, hasTag);
    co_await Wait(rayAfter);
    sim->activateRay->Receive(true);
    co_await chosen;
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
