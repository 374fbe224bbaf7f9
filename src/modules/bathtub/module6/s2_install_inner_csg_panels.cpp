/*
 * Lets the trainee place two inner panels, lowers the others as a group, and then marks the
 * clearances to wall, panels and manway while a clip plays. The placement phase leaves its zones
 * open on return, and OnInternalStepComplete closes them.
 */
#include "modules/bathtub/module6/module6_step.h"

namespace varnel {
namespace {

/// The trainee lays two inner panels, the others follow, and the clearances are shown.
class M6_S2_Install_Inner_CSG_Panels final : public Module6Step {
    INTERNAL_STEPS(CSGPanelPlacement, AutoPlacement)

    SnapSlots Panels() const {
        return {{sim->innerCSGPanelLeftSnapzone, sim->innerCSGPanelLeftHighlighter,
                 sim->innerCSGPanelLeftObjHighlighter, sim->innerCSGPanelLeft},
                {sim->innerCSGPanelRightSnapZone, sim->innerCSGPanelRightHighlighter,
                 sim->innerCSGPanelRightObjHighlighter, sim->innerCSGPanelRight}};
    }

    void OnEnter() override {
        Module6Step::OnEnter();
        Teleport(sim->onCSGPanelOuter);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::CSGPanelPlacement)) CloseZones(Panels());
    }
};

Task M6_S2_Install_Inner_CSG_Panels::CSGPanelPlacement() {
    co_await Wait(2000);
    co_await VoiceOver(clips().Bathtub_CSG_VO9);
    PopIn({sim->innerCSGPanelLeft, sim->innerCSGPanelRight});
    co_await VoiceOver(clips().Bathtub_CSG_VO10);
    // The panels are already visible, but their zones open only after the instruction has been
    // heard. The two calls are those of PlaceParts without its blink sound. This step begins no
    // reminder, so the handler has none to end.
    OpenZones(Panels());
    co_await SnapAll(Panels(), ReminderEnds::Later);
    CompleteInternalStep();
}

Task M6_S2_Install_Inner_CSG_Panels::AutoPlacement() {
    co_await VoiceOver(clips().Bathtub_CSG_VO11);
    Show(sim->autoPlacedInnerCSGPanels);
    // The group moves as a whole to height 0, so each panel keeps its offset from the others on
    // the way down.
    co_await LowerPanels(sim->autoPlacedInnerCSGPanels, sim->AutoCSGInnerSourceHighlight,
                         sim->AutoCSGInnerTargetHighlight);

    const Objects clearances{sim->M6ReactorWallClearanceHighlighter, sim->M6CSGClearanceHighlighter,
                             sim->M6ManwayClearanceHighlighter};
    // The marks stay up exactly as long as the clip that goes with them.
    ShowAndPulse(clearances);
    co_await VoiceOver(clips().Bathtub_CSG_VO12);
    StopPulseAndHide(clearances);
    co_await Wait(1000);
    co_await Conclude(clips().Bathtub_CSG_VO13);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M6_S2_Install_Inner_CSG_Panels);

}  // namespace varnel
