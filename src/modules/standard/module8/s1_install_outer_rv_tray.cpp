/*
 * Shows the two outer panels, waits until both sit in their zones, and then ends the step with a
 * chime.
 */
#include "modules/standard/module8/module8_step.h"

namespace varnel {
namespace {

/// The trainee lays the two outer panels, in either order.
class M8_S1_Install_Outer_RV_Tray final : public Module8Step {
    INTERNAL_STEPS(InstallOuterRVPanels, StepEnd)

    SnapSlots Panels() const {
        return {{sim->M8OuterRVPanel1Sanpzone, sim->M8OuterRVPanel1Highlighter},
                {sim->M8OuterRVPanel2Snapzone, sim->M8OuterRVPanel2Highlighter}};
    }
};

Task M8_S1_Install_Outer_RV_Tray::InstallOuterRVPanels() {
    Show({sim->M8OuterRVPanel1Interactable, sim->M8OuterRVPanel2Interactable});
    co_await Wait(1000);
    // Place chimes and completes the internal step itself, so a CompleteInternalStep after it
    // would complete a second one.
    co_await Place(Panels());
}

Task M8_S1_Install_Outer_RV_Tray::StepEnd() {
    co_await ChimeAndEnd();
}

}  // namespace

REGISTER_TYPE(M8_S1_Install_Outer_RV_Tray);

}  // namespace varnel
