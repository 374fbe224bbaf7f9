/*
 * Alternates four placements by hand with four that run by themselves. In a placement by hand,
 * PlacePair waits for two parts, and the completion handler closes their zones and stops the
 * reminder. The automatic steps bring in the remaining items and, for the first three sets, lower
 * them through LowerTheRest; the last set is turned into place instead. Each SnapSlots method
 * serves both the opening and the closing of its zones, so the two stay in agreement.
 */
#include "modules/standard/module7/module7_step.h"

namespace varnel {
namespace {

constexpr float kStayHeight = 16.29F;
constexpr float kBeamKeyHeight = 16.233F;
constexpr vec3 kScaffoldLowered{0, 8.51F, 0};

/// Four sets of hardware secure the panels. The trainee places a pair of each, and the rest of that
/// set is placed for them.
class M7_S4_Securing_KXPanels final : public Module7Step {
    INTERNAL_STEPS(InstallWedgeStay, AutoPlacedWedgeStay, SplitKeysBtwKXPaneld,
                   AutoPlacedSPBtwKXPAnel, SplitKeysBtwMainBeam, AutoPlacedSPBtwMainBeam,
                   splitKeysBtwSupportRings, AutoPlacedSPBtwSupportRings)

    SnapSlots Stays() const {
        return {
            {sim->WedgeStayLeftSnapzone, sim->LeftWedgeStayHighlighter, sim->WedgeStayLeftOH},
            {sim->WedgeStayRightSnapzone, sim->RightWedgeStayHighlighter, sim->WedgeSatyRightOH}};
    }

    SnapSlots PanelKeys() const {
        return {
            {sim->SPKXPanelLeftSnapZone, sim->LeftSPKXPanelHighlighter, sim->SKBtwKXPanelLeftOH},
            {sim->SPKXPanelRightSnapZone, sim->RightSPKXPanelHighlighter,
             sim->SKBtwKXPanelRightOH}};
    }

    SnapSlots BeamKeys() const {
        return {
            {sim->SPMainBeamLeftSnapzone, sim->LeftSPMainBeamHighlighter, sim->SKBtwMainBeamLeftOH},
            {sim->SPMainBeamRightSnapzone, sim->RightSPMainBeamHighlighter,
             sim->SKBtwMainBeamRightOH}};
    }

    SnapSlots RingKeys() const {
        return {{sim->SPSupportRingLeftSnapzone, sim->LeftSPSupportrRingHighlighter,
                 sim->SKBtwSupportRingLeftOH},
                {sim->SPSupportRingRightSnapzone, sim->RightSPSupportRingHIghlighter,
                 sim->SKBtwSupportRingRightOH}};
    }

    Task BringInTheRest(Objects items);
    Task LowerTheRest(Objects items, float height);

    // PlacePair returns with the reminder still running, so closing a set means ending that as
    // well as its zones.
    void Close(const SnapSlots& slots) {
        CloseZones(slots);
        StopReminder();
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::InstallWedgeStay)) {
            Close(Stays());
            // The stays chime at once and leave here, while the three sets of keys go on to the
            // delayed chime at the end.
            return Chime();
        }
        if (Is(args, InternalStep::SplitKeysBtwKXPaneld)) {
            Close(PanelKeys());
        } else if (Is(args, InternalStep::SplitKeysBtwMainBeam)) {
            Close(BeamKeys());
        } else if (Is(args, InternalStep::splitKeysBtwSupportRings)) {
            Close(RingKeys());
        } else {
            // The automatic steps arrive here. They opened no zones and have already chimed in
            // their own coroutines.
            return;
        }
        // Not awaited, so the chime falls due during the one-second wait with which BringInTheRest
        // opens the next internal step.
        ChimeAfter(1000);
    }
};

Task M7_S4_Securing_KXPanels::InstallWedgeStay() {
    co_await Wait(2000);
    co_await VoiceOver(clips().Standard_KX_Tray_VO17);
    co_await Wait(1000);
    co_await VoiceOver(clips().Standard_KX_Tray_VO18);
    const Objects stays{sim->WedgeStayLeft, sim->WedgeStayRight};
    co_await PlacePair(clips().Standard_KX_Tray_VO19, stays, Stays());
    CompleteInternalStep();
}

Task M7_S4_Securing_KXPanels::AutoPlacedWedgeStay() {
    // LowerTheRest completes the internal step, so its callers must not do so again.
    co_await LowerTheRest(ChildrenOf(sim->WedgeStay), kStayHeight);
}

Task M7_S4_Securing_KXPanels::SplitKeysBtwKXPaneld() {
    co_await VoiceOver(clips().Standard_KX_Tray_VO20);
    const Objects keys{sim->SPKXPanelsLeft, sim->SPKXPanelSRight};
    co_await PlacePair(clips().Standard_KX_Tray_VO21, keys, PanelKeys());
    CompleteInternalStep();
}

Task M7_S4_Securing_KXPanels::AutoPlacedSPBtwKXPAnel() {
    // These keys share the stays' height, so a change to kStayHeight moves both sets.
    co_await LowerTheRest(sim->AutoPlacedSplitkeysKXPanel, kStayHeight);
}

Task M7_S4_Securing_KXPanels::SplitKeysBtwMainBeam() {
    co_await VoiceOver(clips().Standard_KX_Tray_VO22);
    const Objects keys{sim->SPMainBeamLeft, sim->SPMainBeamRight};
    co_await PlacePair(clips().Standard_KX_Tray_VO23, keys, BeamKeys());
    CompleteInternalStep();
}

Task M7_S4_Securing_KXPanels::AutoPlacedSPBtwMainBeam() {
    co_await LowerTheRest(sim->AutoPlacedSplitkeyMainBeam, kBeamKeyHeight);
}

Task M7_S4_Securing_KXPanels::splitKeysBtwSupportRings() {
    co_await VoiceOver(clips().Standard_KX_Tray_VO24);
    // Sets the whole position, with x and z at zero, and comes before GoTo so that the trainee
    // arrives with the scaffold already lowered.
    sim->Scaffolding->SetPosition(kScaffoldLowered);
    Hide(sim->WoodenBoard2);
    GoTo(sim->InstallaingSKForSupportingRing);
    const Objects keys{sim->SPSupportRingLeft, sim->SPSupportRingRight};
    co_await PlacePair(clips().Standard_KX_Tray_VO25, keys, RingKeys());
    CompleteInternalStep();
}

Task M7_S4_Securing_KXPanels::AutoPlacedSPBtwSupportRings() {
    // LowerTheRest would not do here, because these keys are turned and Conclude completes the
    // internal step.
    co_await BringInTheRest(sim->AutoPlacedSplitkeySupportRing);
    Objects glows;
    // Pulse is given objects, so each highlighter found is replaced by the object that carries it.
    // The list is kept so that StopPulse gets the same set.
    for (ObjectHighlighter* glow : sim->SplitkeySupportRing->FindAll<ObjectHighlighter>())
        glows.emplace_back(glow->object());
    Pulse(glows);
    // Turns the parent as one piece to zero rotation, in the same two seconds that ChimeAfter
    // waits.
    Animate(RotateTo(sim->SplitkeySupportRing, vec3(0), 2));
    co_await ChimeAfter(2000);
    StopPulse(glows);
    co_await Wait(1000);
    co_await Conclude(clips().Standard_KX_Tray_VO26);
}

// Leaves the internal step running, so that the caller can go on to move the items and complete
// it.
Task M7_S4_Securing_KXPanels::BringInTheRest(Objects items) {
    co_await Wait(1000);
    co_await VoiceOver(sim->sounds->DoRestVO);
    PopIn(items);
    co_await Wait(2000);
}

Task M7_S4_Securing_KXPanels::LowerTheRest(Objects items, float height) {
    co_await BringInTheRest(items);
    Pulse(items);
    // The animations are started without being awaited, so the items move together. They share one
    // target height, and after two seconds the chime marks their landing.
    for (const Ref<Object>& item : items) Animate(MoveTo(item, Y, height, 2));
    co_await ChimeAfter(2000);
    StopPulse(items);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M7_S4_Securing_KXPanels);

}  // namespace varnel
