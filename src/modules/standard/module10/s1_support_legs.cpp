#include "modules/standard/silent_step.h"

namespace varnel {
namespace {

/// The trainee stands the two legs of the quench ring on the tray, in either order.
class M10_S1_Support_Legs final : public SilentStep {
    INTERNAL_STEPS(SupportLegs, EndStep)

    SnapSlots Legs() const {
        return {
            {.zone = sim->M10SupportLegSnapzoneLeft, .target = sim->M10SupportLegHighlighterLeft},
            {.zone = sim->M10SupportLegSnapzoneRight,
             .target = sim->M10SupportLegHighlighterRight}};
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::SupportLegs)) Chime();
    }
};

Task M10_S1_Support_Legs::SupportLegs() {
    co_await Wait(1000);
    Show({sim->M10SupportLegInteractableLeft, sim->M10SupportLegInteractableRight});
    // The keys come with whichever leg stands on the right, before that leg is settled.
    sim->M10SupportLegSnapzoneRight->Snapped.Once(this, [this] { Show(sim->M10SplitKeys); });
    co_await PlaceParts(Legs());
    CompleteInternalStep();
}

Task M10_S1_Support_Legs::EndStep() {
    co_await ChimeAfter(1000);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M10_S1_Support_Legs);

}  // namespace varnel
