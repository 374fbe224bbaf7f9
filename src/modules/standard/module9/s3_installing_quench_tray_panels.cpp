/*
 * Has the trainee lay the left and right outer panels, then lowers the remaining ones by animation
 * and removes their slings. While the outer panels are being laid, a side task can move the
 * trainee from the left place to the right one. That task is kept in a member, so that the
 * completion handler can cancel it.
 */
#include "modules/standard/silent_step.h"

namespace varnel {
namespace {

constexpr float kDeckHeight = 17.247F;
// The index of the left panel in OuterPanels, as PlaceParts reports it to onSnap. It must change
// if the order of that list does.
constexpr size_t kLeft = 0;

/// The trainee lays the two outer panels, in either order; the others are lowered for them.
class M9_S3_Installation_QuenchTrayPanels final : public SilentStep {
    INTERNAL_STEPS(QuenchTrayInstallation, AutoPlacedQuenchTray, AutoPlacedQuenchPanel)

    SnapSlots OuterPanels() const {
        return {{.zone = sim->OuterQuenchLeftSnapzone,
                 .target = sim->OuterQuench1Highlighter,
                 .part = sim->OuterQuenchLeft},
                {.zone = sim->OuterQuenchRightSnapzone,
                 .target = sim->OuterQuench2Highlighter,
                 .part = sim->OuterQuenchRight}};
    }

    Task TurnToRightPanel();

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (!Is(args, InternalStep::QuenchTrayInstallation)) return;
        // With both panels in, there is nothing left to turn to.
        turning_.Cancel();
        // Closes the zones and chimes for the outer panels only; the two automatic steps return
        // above and chime for themselves.
        FinishPlacing(OuterPanels());
    }

    Task turning_;
};

Task M9_S3_Installation_QuenchTrayPanels::QuenchTrayInstallation() {
    co_await Wait(2000);
    Show({sim->OuterQuenchLeft, sim->OuterQuenchRight});
    Show(sim->AutoPlacedQuenchPanel);
    Teleport(sim->InteractionForLeftQuench);
    const auto onSnap = [this](size_t slot) {
        // Left first: the trainee is moved to the right side 1000 later, unless the right panel
        // goes in sooner and the task is cancelled. Right first: nothing moves, as the trainee
        // already stands at the left panel.
        if (slot == kLeft) turning_ = TurnToRightPanel();
    };
    co_await PlaceParts(OuterPanels(), onSnap);
    CompleteInternalStep();
}

Task M9_S3_Installation_QuenchTrayPanels::TurnToRightPanel() {
    co_await Wait(1000);
    Teleport(sim->InteractionForRightQuench);
}

Task M9_S3_Installation_QuenchTrayPanels::AutoPlacedQuenchTray() {
    co_await Wait(1000);
    Teleport(sim->OnTopOfRVTray);
    co_await Wait(2000);
    // Every panel in the list starts at once and ends at the same height, so the single wait below
    // serves them all.
    for (const Ref<Object>& panel : sim->AutoPlacedQuenchPanel) BringIn(panel, Y, kDeckHeight);
    co_await ChimeAfter(2000);
    // These panels are down, so their slings are taken off them.
    Hide(sim->QuenchPanelSlings);
    CompleteInternalStep();
}

Task M9_S3_Installation_QuenchTrayPanels::AutoPlacedQuenchPanel() {
    BringIn(sim->AutoPlacedQuenchPanelMod9, Y, kDeckHeight);
    co_await ChimeAfter(3000);
    Hide(sim->MiddlePanelSling);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M9_S3_Installation_QuenchTrayPanels);

}  // namespace varnel
