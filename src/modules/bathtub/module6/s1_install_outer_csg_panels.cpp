/*
 * Lets the trainee place two outer panels under a repeating reminder, then lowers the rest as one
 * group and points out the thermocouple passage. The reminder spans two methods: CSGPanelPlacement
 * starts it, and OnInternalStepComplete stops it when that phase completes.
 */
#include "modules/bathtub/module6/module6_step.h"

namespace varnel {
namespace {

/// The trainee lays two outer panels, and the others close the ring along the wall.
class M6_S1_Install_Outer_CSG_Panels final : public Module6Step {
    INTERNAL_STEPS(CSGPanelPlacement, AutoPlacement)

    /// The outer panels rest at scale zero until they pop in.
    ModuleStyle Style() const override { return StyleWith(sim->Placement, kPopInTime, false); }

    SnapSlots Panels() const {
        return {{sim->outerCSGPanelLeftSnapzone, sim->outerCSGPanelLeftHighlighter,
                 sim->outerCSGPanelLeftObjHighlighter, sim->outerCSGPanelLeft},
                {sim->outerCSGPanelRightSnapZone, sim->outerCSGPanelRightHighlighter,
                 sim->outerCSGPanelRightObjHighlighter, sim->outerCSGPanelRight}};
    }

    void OnEnter() override {
        Module6Step::OnEnter();
        ResetDirt();
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (!Is(args, InternalStep::CSGPanelPlacement)) return;
        CloseZones(Panels());
        // PlaceParts passes ReminderEnds::Later, so the reminder is ended here. This also clears
        // reminding_, which sends later effect sounds back to the voice source.
        EndReminder();
    }
};

Task M6_S1_Install_Outer_CSG_Panels::CSGPanelPlacement() {
    co_await Wait(2000);
    co_await VoiceOver(clips().Bathtub_CSG_VO4);
    PopIn({sim->outerCSGPanelLeft, sim->outerCSGPanelRight});
    co_await Wait(1500);
    // From here until EndReminder the blink and placement sounds use the effects source. On the
    // voice source they would replace the clip that the reminder repeats, which is why this call
    // comes before PlaceParts plays its blink.
    BeginReminder(clips().Bathtub_CSG_VO5);
    co_await PlaceParts(Panels());
    CompleteInternalStep();
}

Task M6_S1_Install_Outer_CSG_Panels::AutoPlacement() {
    co_await Wait(1500);
    Teleport(sim->onCSGPanelOuterPlacementView);
    co_await Wait(1000);
    co_await VoiceOver(clips().Bathtub_CSG_VO6);
    Show(sim->autoPlacedOuterCSGPanels);
    PopIn(sim->AutoPlacedOuterCSGPanelObjects);
    co_await Wait(1500);
    // LowerPanels returns 4 seconds after it starts the 3-second descent, so the panels have been
    // at rest for about a second when the view changes.
    co_await LowerPanels(sim->autoPlacedOuterCSGPanels, sim->AutoCSGOuterSourceHighlight,
                         sim->AutoCSGOuterTargetHighlight);

    Teleport(sim->M6LookatThermocouple);
    co_await Wait(1000);
    Pulse(sim->M6ThermocouplePassageHighlighter);
    co_await VoiceOver(clips().Bathtub_CSG_VO7);
    StopPulse(sim->M6ThermocouplePassageHighlighter);
    co_await Wait(1000);
    co_await Conclude(clips().Bathtub_CSG_VO8);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M6_S1_Install_Outer_CSG_Panels);

}  // namespace varnel
