/*
 * Has two corner panels placed by hand, left before right, then lowers the others and a gasket by
 * animation. Both zones open together, and the order is kept by what can be grabbed: the right
 * panel is released for grabbing only after the left one has snapped. This relies on both panels
 * arriving with grabbing off. The far corners pulse from the first internal step into the second.
 */
#include "modules/standard/module7/module7_step.h"

namespace varnel {
namespace {

constexpr float kFarCornersHeight = 16.364F;
constexpr float kOtherPanelsHeight = 16.398F;
constexpr float kRopeHeight = 16.219F;

/// The trainee lowers the left and then the right corner panel, and the other panels and the rope
/// gasket follow.
class M7_S3_Install_KXPanels final : public Module7Step {
    INTERNAL_STEPS(InstallingKXpanel, AutoPlacedKXPanels)

    SnapSlots Corners() const {
        return {{sim->LeftCornerKXPanelSnapzone, sim->CornerPanel1Highlighter,
                 sim->LeftCornerKXPanelOH, sim->LeftCornerKXPanel},
                {sim->RightCornerKXPanelSnapzone, sim->CornerPanel3Highlighter,
                 sim->RightCornerKXPanelOH, sim->RightCornerKXPanel}};
    }

    Objects FarCorners() const { return {sim->LeftCornerKXPanel2OH, sim->RightCornerKXPanel2OH}; }

    Task TurnToRightCorner();

    void OnEnter() override {
        Module7Step::OnEnter();
        // The beams and the step board would be in the way of a hand that reaches for a panel.
        for (const Ref<Interactable>& beam : {sim->MainBeamLeft, sim->MainBeamRight})
            beam->object().Child(0).Child(1).Get<Collider>().SetEnabled(false);
        sim->WoddenBoard1->Get<Collider>().SetEnabled(false);
        Hide(sim->WoddenBoard1);
        GoTo(sim->ScaffoldingRestCSGPanel);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (!Is(args, InternalStep::InstallingKXpanel)) return;
        // SnapAll was told to leave the reminder running, so it has to be stopped here.
        StopReminder();
        ChimeAfter(1000);
    }
};

Task M7_S3_Install_KXPanels::InstallingKXpanel() {
    co_await VoiceOver(clips().Standard_KX_Tray_VO12);
    co_await Wait(1000);
    co_await VoiceOver(clips().Standard_KX_Tray_VO13);
    PlayBlink();
    OpenZones(Corners());
    Pulse(FarCorners());
    co_await Reminder(clips().Standard_KX_Tray_VO14);
    GoTo(sim->KXPanelLeftCorner);
    sim->LeftCornerKXPanel->EnableGrab();
    // `corner` is the position in Corners(), where 0 is the left panel, so the order of that list
    // matters. The callback cannot await, so the turn runs on its own while SnapAll waits for the
    // right panel.
    const auto onSnap = [this](size_t corner) {
        if (corner == 0) TurnToRightCorner();
    };
    co_await SnapAll(Corners(), ReminderEnds::Later, onSnap);
    CompleteInternalStep();
}

// Until this has run the right panel cannot be grabbed, so SnapAll in InstallingKXpanel depends on
// it to finish.
Task M7_S3_Install_KXPanels::TurnToRightCorner() {
    co_await Wait(2000);
    GoTo(sim->KXPanelRightCorner);
    sim->RightCornerKXPanel->EnableGrab();
}

Task M7_S3_Install_KXPanels::AutoPlacedKXPanels() {
    co_await Wait(1000);
    GoTo(sim->ScaffoldingRestCSGPanel);
    co_await VoiceOver(sim->sounds->DoRestVO);
    Animate(MoveTo(sim->AutoPLacedKXPanelsCorners, Y, kFarCornersHeight, 2));
    co_await Wait(2000);
    StopPulse(FarCorners());
    co_await Wait(2000);

    // Attached before the move, so that the gaskets go down together with the panels.
    sim->AutoPlacedPreCutGasket->SetParent(&*sim->AutoPlacedKXPanels);
    Animate(MoveTo(sim->AutoPlacedKXPanels, Y, kOtherPanelsHeight, 2));
    // The move takes two of these three seconds, so the chime comes one second after the landing,
    // and the slings stay until then.
    co_await ChimeAfter(3000);
    Hide(sim->KXPanelSlings);

    co_await VoiceOver(clips().Standard_KX_Tray_VO15);
    // This growth is along Y, so the zero stands in the second place.
    GrowIn(sim->AutoplacedRopeGasket, {1, 0, 1}, Y);
    co_await ShowAndLower(sim->AutoplacedRopeGasket, sim->RopeGasketStaticMod7Highlighter,
                          kRopeHeight);
    co_await Conclude(clips().Standard_KX_Tray_VO16);
}

}  // namespace

REGISTER_TYPE(M7_S3_Install_KXPanels);

}  // namespace varnel
