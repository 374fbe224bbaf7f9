/*
 * Builds a quench ring from three segments and has the trainee seat it as one piece, after which
 * the gaskets are brought in. The sides go in first, then the middle. JoinSegments, run when the
 * middle phase completes, moves the grabbable shape from the segments to the parent object.
 * InstallCombinedRing depends on that handover, since it offers only the parent.
 */
#include "modules/standard/silent_step.h"
#include "runtime/physics/collider.h"

namespace varnel {
namespace {

/// The trainee joins the three segments on the tray, and lifts the ring onto its legs.
class M10_S2_Install_Quench_Ring final : public SilentStep {
    INTERNAL_STEPS(InstallLeftRightQuenchRing, InstallMiddleRing, InstallCombinedRing,
                   AutoPlacements)

    SnapSlots Sides() const {
        return {{.zone = sim->M10QuenchRingSnapzoneLeft,
                 .target = sim->M10QuenchRingHighlighterLeft,
                 .part = sim->M10QuenchRingInteractableLeft},
                {.zone = sim->M10QuenchRingSnapzoneRight,
                 .target = sim->M10QuenchRingHighlighterRight,
                 .part = sim->M10QuenchRingInteractableRight}};
    }

    SnapSlots Middle() const {
        return {{.zone = sim->M10QuenchRingSnapzoneMiddle,
                 .target = sim->M10QuenchRingHighlighterMiddle,
                 .part = sim->M10QuenchRingInteractableMiddle}};
    }

    Objects Segments() const {
        return {sim->M10QuenchRingInteractableLeft, sim->M10QuenchRingInteractableMiddle,
                sim->M10QuenchRingInteractableRight};
    }

    void JoinSegments();

    void OnEnter() override {
        SilentStep::OnEnter();
        Teleport(sim->M10QuenchRingLR);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::InstallMiddleRing)) JoinSegments();
    }
};

Task M10_S2_Install_Quench_Ring::InstallLeftRightQuenchRing() {
    Show(Segments());
    co_await Wait(1000);
    // The collider is switched off after OpenZones, so it ends up off whatever opening the zone
    // does to it. InstallMiddleRing turns it on again, and without that the middle could not be
    // placed.
    OpenZones(Middle());
    // The middle closes the ring, so its place is marked but takes nothing until both sides are in.
    CheckColliderOFF(sim->M10QuenchRingSnapzoneMiddle);
    co_await PlaceParts(Sides());
    CompleteInternalStep();
}

Task M10_S2_Install_Quench_Ring::InstallMiddleRing() {
    Teleport(sim->M10QuenchRingMiddle);
    CheckColliderON(sim->M10QuenchRingSnapzoneMiddle);
    // The middle zone was opened in the previous phase, so SnapAll is enough here and PlaceParts
    // is not needed.
    co_await SnapAll(Middle(), ReminderEnds::Later);
    CompleteInternalStep();
}

// From here on a hand takes the whole ring.
void M10_S2_Install_Quench_Ring::JoinSegments() {
    CloseZones(Sides());
    CloseZones(Middle());
    // With their boxes off, the segments no longer offer a shape of their own to the hand.
    // Colliders of other shapes are left as they are.
    for (const Ref<Object>& segment : Segments())
        EnableColliders(*segment, false, Collider::Shape::Box);
    for (Collider* collider : sim->parentQuenchRingObject->FindAll<Collider>()) {
        // Only boxes on the parent itself are enabled. Without this test, a box found on another
        // object, such as a segment just switched off, would be turned on as well.
        const bool own = &collider->object() == sim->parentQuenchRingObject.get();
        if (own && collider->shape() == Collider::Shape::Box) collider->SetEnabled(true);
    }
}

Task M10_S2_Install_Quench_Ring::InstallCombinedRing() {
    Chime();
    Teleport(sim->M10QuenchRingLR);
    co_await Wait(1000);
    const Objects marks{sim->M10QuenchRingParentHighlighterLeft,
                        sim->M10QuenchRingParentHighlighterMiddle,
                        sim->M10QuenchRingParentHighlighterRight};
    const Objects glows{sim->M10QuenchRingParentObjHighlighterLeft,
                        sim->M10QuenchRingParentObjHighlighterMiddle,
                        sim->M10QuenchRingParentObjHighlighterRight};
    // The ring and its zone are shown with no co_await before the wait on Snapped, so the snap
    // cannot come too early to be noticed.
    Show({sim->M10QuenchRingParentInteractable, sim->M10QuenchRingParentSnapzone});
    ShowAndPulse(marks);
    Pulse(glows);
    co_await sim->M10QuenchRingParentSnapzone->Snapped;
    StopPulseAndHide(marks);
    StopPulse(glows);
    // Once seated, the ring can no longer be pulled off its legs.
    sim->M10QuenchRingParentInteractable->DisableGrab();
    CompleteInternalStep();
}

Task M10_S2_Install_Quench_Ring::AutoPlacements() {
    co_await Wait(1000);
    // BringIn is not awaited. The chime follows 3 seconds later and the phase ends a second after
    // that, 5 seconds after it began.
    BringIn(sim->M10QuenchGaskets, Y, 0);
    co_await ChimeAfter(3000);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M10_S2_Install_Quench_Ring);

}  // namespace varnel
