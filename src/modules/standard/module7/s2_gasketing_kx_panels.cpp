/*
 * Runs a demonstration in which panels pop in, gaskets follow, and the gaskets are then moved onto
 * the panels. Grabbing is turned off on the two corner panels and is still off when the step ends.
 */
#include "modules/standard/module7/module7_step.h"

namespace varnel {
namespace {

constexpr vec3 kGasketsOnPanels{-0.009F, 17.452F, -0.01F};

/// Shows the panels being brought in, and their pre-cut gaskets being laid on them.
class M7_S2_Gasketing_KXPanels final : public Module7Step {
    INTERNAL_STEPS(Gasketing_KXPanels)

    void OnEnter() override {
        Module7Step::OnEnter();
        GoTo(sim->ToSeeGasketAndPanelInteraction);
    }
};

Task M7_S2_Gasketing_KXPanels::Gasketing_KXPanels() {
    Show(sim->ArrowMod7);
    co_await VoiceOver(clips().Standard_KX_Tray_VO9);
    sim->LeftCornerKXPanel->DisableGrab();
    sim->RightCornerKXPanel->DisableGrab();
    Show(sim->KXPanels);
    PopIn(ChildrenOf(sim->KXPanels));
    co_await Wait(3000);

    co_await VoiceOver(clips().Standard_KX_Tray_VO10);
    const Objects gaskets = ChildrenOf(sim->AutoPlacedPreCutGasket);
    Show(sim->AutoPlacedPreCutGasket);
    PopIn(gaskets);
    co_await Wait(2000);
    Pulse(gaskets);
    co_await Wait(1000);
    StopPulse(gaskets);
    // Moving the parent carries the gaskets along as a group, so they keep their spacing.
    Animate(MoveTo(sim->AutoPlacedPreCutGasket, kGasketsOnPanels, 2));
    // The delay equals the length of the move, so the chime marks the landing and the next clip
    // waits for it.
    co_await ChimeAfter(2000);

    co_await Wait(1000);
    co_await VoiceOver(clips().Standard_KX_Tray_VO11);
    Chime();
    co_await Wait(1000);
    Hide(sim->ArrowMod7);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M7_S2_Gasketing_KXPanels);

}  // namespace varnel
