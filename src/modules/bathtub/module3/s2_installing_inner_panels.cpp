/*
 * Follows an introduction with the two inner panels popping in, and completes when PlaceParts has
 * seen both snap, whichever comes first. The zones are opened inside PlaceParts and closed in the
 * completion handler.
 */
#include "modules/bathtub/module3/module3_step.h"

namespace varnel {
namespace {

/// The trainee sets the two inner tray panels in place, which leaves the manway opening.
class M3_S2_Installing_Inner_Panels final : public Module3Step {
    INTERNAL_STEPS(PlaceInnerPanels)

    SnapSlots Panels() const {
        return {{sim->innerKXPanelRightSnapZone, sim->innerPanelRightHighlighter,
                 sim->innerKXPanelRightHighlighter, sim->innerKXPanelRight},
                {sim->innerKXPanelLeftSnapZone, sim->innerPanelLeftHighlighter,
                 sim->innerKXPanelLeftHighlighter, sim->innerKXPanelLeft}};
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs) override {
        // Panels() builds a fresh list here, but it refers to the same zones that the task opened,
        // so nothing has to be stored between the calls.
        CloseZones(Panels());
    }
};

Task M3_S2_Installing_Inner_Panels::PlaceInnerPanels() {
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO4);
    PopIn({sim->innerKXPanelRight, sim->innerKXPanelLeft});
    co_await PlaceParts(clips().Bathtub_RV_Tray_VO5, Panels());
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M3_S2_Installing_Inner_Panels);

}  // namespace varnel
