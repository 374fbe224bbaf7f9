/*
 * Plays a clip, pops in both outer panels and leaves the rest to PlaceParts, which ends when both
 * have snapped. Panels() describes the slots for opening the zones in the task and for closing
 * them on completion, so the two cannot drift apart.
 */
#include "modules/bathtub/module3/module3_step.h"

namespace varnel {
namespace {

/// The trainee sets the two outer tray panels in place, in either order.
class M3_S1_Installing_Outer_Panels final : public Module3Step {
    INTERNAL_STEPS(PlaceOuterPanels)

    SnapSlots Panels() const {
        // Each row keeps the zone, highlighters and object of one side together.
        return {{sim->outerKXPanelRightSnapZone, sim->outerPanelRightHighlighter,
                 sim->outerKXPanelRightHighlighter, sim->outerKXPanelRight},
                {sim->outerKXPanelLeftSnapZone, sim->outerPanelLeftHighlighter,
                 sim->outerKXPanelLeftHighlighter, sim->outerKXPanelLeft}};
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs) override {
        CloseZones(Panels());
        StopEffectsLoop();
    }
};

Task M3_S1_Installing_Outer_Panels::PlaceOuterPanels() {
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO2);
    PopIn({sim->outerKXPanelRight, sim->outerKXPanelLeft});
    co_await PlaceParts(clips().Bathtub_RV_Tray_VO3, Panels());
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M3_S1_Installing_Outer_Panels);

}  // namespace varnel
