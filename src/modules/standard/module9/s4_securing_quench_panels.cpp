/*
 * Lets the trainee place two keys and then brings in the rest by animation. The manual step ends
 * in PlaceParts, and the completion handler closes its zones and chimes.
 */
#include "modules/standard/silent_step.h"

namespace varnel {
namespace {

/// The trainee keys two joints of the tray, and the others are keyed for them.
class M9_S4_Securing_QuenchPanels final : public SilentStep {
    INTERNAL_STEPS(SKInstallationforQuenchPanel, AutoPlacedSKQuenchPanel)

    SnapSlots Keys() const {
        return {
            {.zone = sim->SKLeftQuenchPanelSnapzone, .target = sim->SKLeftQuenchPanelHighlighter},
            {.zone = sim->SKRightQuenchPanelSnapzone,
             .target = sim->SKRightQuenchPanelHighlighter}};
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::SKInstallationforQuenchPanel)) FinishPlacing(Keys());
    }
};

Task M9_S4_Securing_QuenchPanels::SKInstallationforQuenchPanel() {
    co_await Wait(1000);
    Show({sim->SKLeftForQuenchPanel, sim->SKRightForQuenchPanel});
    co_await PlaceParts(Keys());
    CompleteInternalStep();
}

Task M9_S4_Securing_QuenchPanels::AutoPlacedSKQuenchPanel() {
    BringIn(sim->AutoPlacedSKQuechPanel, Y, 0);
    // The first chime comes as the keys finish their travel of 2 seconds, and a second follows
    // 1000 later. The internal step thus completes 3000 after the movement began.
    co_await ChimeAfter(2000);
    co_await ChimeAfter(1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M9_S4_Securing_QuenchPanels);

}  // namespace varnel
