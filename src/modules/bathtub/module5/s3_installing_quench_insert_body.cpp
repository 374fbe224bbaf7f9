/*
 * Builds the quench insert body, seats it in the bathtub and locks it with bars and split keys.
 * The trainee does the joining, the seating, one bar and two keys, and timed moves do the gaskets,
 * fasteners, other bars and other keys. The halves are swapped for one parent object in
 * BoltTighten, and the later steps work on that. Colliders at the key seats are off while the bars
 * are turned and come back before the keys are needed.
 */
#include "modules/bathtub/module5/module5_step.h"

namespace varnel {
namespace {

constexpr float kGasketSeatHeight = 10.79F;
// One local position serves both the bolt group and the nut group.
constexpr vec3 kFastenerSeat{-0.013F, -10.94F, 0.0093F};
constexpr vec3 kKey2Seat{0.062F, 11.0186F, -0.301F};
constexpr vec3 kKey4Seat{-0.033F, 11.0189F, 0.34F};

/// The trainee joins the halves of the insert body, seats it, and locks it to the bathtub.
class M5_S3_Installing_Quench_Insert_Body final : public Module5Step {
    INTERNAL_STEPS(PreInstall, BoltTighten, PlaceBody, RotateLockingBar, AutoRotateLockingBar,
                   PlaceSplitKeys, AutoPlaceSplitKeys, FinishingUp)

    Objects HalfParts() const {
        return {sim->M5QuenchInsertInteractable1, sim->M5QuenchInsertInteractable2};
    }

    SnapSlots Halves() const {
        return {{sim->M5QuenchInsertSnapzone1, sim->M5QuenchInsertHighlighter1,
                 sim->M5QuenchInsertObjHighlighter1, sim->M5QuenchInsertInteractable1},
                {sim->M5QuenchInsertSnapzone2, sim->M5QuenchInsertHighlighter2,
                 sim->M5QuenchInsertObjHighlighter2, sim->M5QuenchInsertInteractable2}};
    }

    Assembly Body() const {
        return {
            sim->M5QuenchInsertParentInteractable,
            sim->M5QuenchInsertParentSnapzone,
            {sim->M5QuenchInsertParentObjHighlighter1, sim->M5QuenchInsertParentObjHighlighter2},
            {sim->M5QuenchInsertParentHighlighter1, sim->M5QuenchInsertParentHighlighter2}};
    }

    // Keys 1 and 3 are for the trainee. Keys 2 and 4 are placed by AutoPlaceSplitKeys.
    SnapSlots Keys() const {
        return {{sim->M5LowerSplitKeySnapzone1, sim->M5LowerSplitKeyHighlighter1,
                 sim->M5LowerSplitKeyObjHighlighter1},
                {sim->M5LowerSplitKeySnapzone3, sim->M5LowerSplitKeyHighlighter3,
                 sim->M5LowerSplitKeyObjHighlighter3}};
    }

    Objects AutoKeyGlows() const {
        return {sim->lowerSplitKey2Highlighter, sim->lowerSplitKey4Highlighter};
    }

    // Called in pairs: RotateLockingBar turns the seats off, and AutoRotateLockingBar turns them
    // on again. Without the second call the seats would stay off when PlaceSplitKeys begins.
    void EnableKeySeats(bool enabled) {
        for (const Ref<Collider>& seat : sim->M5LowerSplitKeyColliders) seat->SetEnabled(enabled);
    }

    Task LayLowerGasket();
    /// The fasteners pulse while they grow.
    Task Grow(Objects fasteners);
    Task Fasten(Ref<Object> group, Objects fasteners);

    void OnEnter() override {
        Module5Step::OnEnter();
        Teleport(sim->nearCenterOfBathtub);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::PreInstall)) CloseZones(Halves());
        if (Is(args, InternalStep::PlaceSplitKeys)) StopPulseAndHide(AutoKeyGlows());
    }
};

// The order matters: the lower gasket is laid first, then the halves appear, and their own gaskets
// slide in before the trainee is asked to join them.
Task M5_S3_Installing_Quench_Insert_Body::PreInstall() {
    co_await VoiceOver(clips().Bathtub_Quench_VO15);
    co_await LayLowerGasket();
    co_await VoiceOver(clips().Bathtub_Quench_VO17);
    co_await Appear(HalfParts());

    co_await VoiceOver(clips().Bathtub_Quench_VO17_1);
    co_await Present(sim->M5QuenchInsertGaskets, sim->M5QuenchInsertGasketHighlighter);
    Animate(MoveLocalTo(sim->M5QuenchInsertGaskets, vec3(0), 1.5F));
    // The slide takes 1.5 s, which leaves a second to look at the result.
    co_await Wait(2500);

    co_await VoiceOver(clips().Bathtub_Quench_VO17_2);
    co_await PlaceParts(Halves());
    CompleteInternalStep();
}

Task M5_S3_Installing_Quench_Insert_Body::LayLowerGasket() {
    co_await Wait(1000);
    Show(sim->M5ArrowPointer);
    co_await Wait(1000);
    co_await VoiceOver(clips().Bathtub_Quench_VO16);
    co_await Present(sim->lowerGasket, sim->M5lowerGasket);
    ShowAndPulse(sim->M5innerGasketObjHighlight);
    // The move lasts 1.5 s, split over the two waits below. The mark goes after 1 s, before the
    // gasket arrives, and the arrow goes when it is down.
    Animate(MoveTo(sim->lowerGasket, Y, kGasketSeatHeight, 1.5F));
    co_await Wait(1000);
    Hide(sim->M5innerGasketObjHighlight);
    co_await Wait(500);
    Hide(sim->M5ArrowPointer);
}

Task M5_S3_Installing_Quench_Insert_Body::BoltTighten() {
    Chime();
    co_await Wait(1000);
    co_await VoiceOver(clips().Bathtub_Quench_VO17_3);
    // The parent is shown and the halves are hidden with no wait between them, so the body does
    // not vanish in the change. From here on it is handled as one part.
    Show(sim->M5QuenchInsertParentInteractable);
    Hide(HalfParts());
    PlaySpawn();
    // The washers grow where they are. Bolts and nuts also have to slide, so they go through
    // Fasten.
    co_await Grow(sim->M5BodyWashers);
    co_await Fasten(sim->M5BodyBoltsObject, sim->M5BodyBolts);
    co_await Fasten(sim->M5BodyNutsObject, sim->M5BodyNuts);
    CompleteInternalStep();
}

// The growth to full size takes 1 s, and the wait is as long, so the pulse stops when the
// fasteners have their size.
Task M5_S3_Installing_Quench_Insert_Body::Grow(Objects fasteners) {
    ShowAndPulse(fasteners);
    for (const Ref<Object>& fastener : fasteners) Animate(ScaleTo(fastener, vec3(1), 1));
    co_await Wait(1000);
    StopPulse(fasteners);
}

// Takes 3.5 s for a group: 1 s to grow, 1 s at rest and 1.5 s to slide. The fasteners are scaled
// one by one, but the group is what moves.
Task M5_S3_Installing_Quench_Insert_Body::Fasten(Ref<Object> group, Objects fasteners) {
    co_await Grow(fasteners);
    co_await Wait(1000);
    Animate(MoveLocalTo(group, kFastenerSeat, 1.5F));
    co_await Wait(1500);
}

Task M5_S3_Installing_Quench_Insert_Body::PlaceBody() {
    co_await VoiceOver(clips().Bathtub_Quench_VO18);
    const Objects bars{sim->M5QuenchInsertLockbarHighligter1, sim->M5QuenchInsertLockbarHighligter2,
                       sim->M5QuenchInsertLockbarHighligter3,
                       sim->M5QuenchInsertLockbarHighligter4};
    // Shows where the locking bars are before the body is offered. The marks are hidden again so
    // that they do not compete with those of the seat.
    co_await PointOut(bars, 1500);
    StopPulseAndHide(bars);
    co_await Wait(1000);

    co_await VoiceOver(clips().Bathtub_Quench_VO19);
    Offer(Body());
    // Body() is built anew for each call from the same scene objects, so both calls concern the
    // same zone. A body that snapped before this line counts as well.
    co_await Seated(Body());
    CompleteInternalStep();
}

Task M5_S3_Installing_Quench_Insert_Body::RotateLockingBar() {
    co_await Wait(1500);
    Teleport(sim->slightlyBelowCenterOfBathtub);
    sim->M5quenchInsertParentRenderer1->SetSharedMaterial(*sim->quenchInsertTransparent);
    sim->M5quenchInsertParentRenderer2->SetSharedMaterial(*sim->quenchInsertTransparent);
    co_await VoiceOver(clips().Bathtub_Quench_VO20);
    // The panel stays up while the bar is turned by hand, and the next step hides it.
    Show(sim->UIPanelVideo);
    co_await Wait(5000);

    co_await VoiceOver(clips().Bathtub_Quench_VO21);
    ShowAndPulse(sim->M5QuenchInsertLockbarHighligter2);
    PlayBlink();
    // The key seats lie idle while the bar is turned, so that their colliders do not get in the
    // way of the hand.
    EnableKeySeats(false);
    // Turns off the box colliders of the body before it waits for the bar, which would otherwise
    // be hard to reach.
    co_await LockByHand(sim->quenchInsertBody, sim->M5InnerlockingBarDrive,
                        sim->lowerBar1Highlighter);
    StopPulse(sim->M5QuenchInsertLockbarHighligter2);
    CompleteInternalStep();
}

Task M5_S3_Installing_Quench_Insert_Body::AutoRotateLockingBar() {
    co_await Wait(1000);
    StopPulse(sim->lowerBar2Highlighter);
    const Objects bars{sim->lowerBar1Highlighter, sim->lowerBar3Highlighter,
                       sim->lowerBar4Highlighter};
    co_await PointOut(bars, 1500);
    // These are target angles about the local Y axis, and 360 names the same heading as 0. The
    // three turns run together for 1.5 s, which the wait below covers.
    Animate(RotateLocalTo(sim->M5LowerBar1, {0, 360, 0}, 1.5F));
    Animate(RotateLocalTo(sim->M5LowerBar3, {0, 180, 0}, 1.5F));
    Animate(RotateLocalTo(sim->M5LowerBar4, {0, 270, 0}, 1.5F));
    co_await Wait(1500);

    Hide(sim->UIPanelVideo);
    // The bar that was turned by hand loses its box colliders, so that it is not taken again while
    // the keys are placed.
    EnableColliders(sim->M5InnerlockingBarDrive->object(), false, Collider::Shape::Box);
    StopPulseAndHide(bars);
    EnableKeySeats(true);
    Chime();
    co_await Wait(2000);
    CompleteInternalStep();
}

Task M5_S3_Installing_Quench_Insert_Body::PlaceSplitKeys() {
    co_await VoiceOver(clips().Bathtub_Quench_VO22);
    const Objects keys{sim->M5LowerSplitKeyInteractable1, sim->M5LowerSplitKeyInteractable3};
    co_await Appear(keys);
    co_await VoiceOver(clips().Bathtub_Quench_VO23);
    // These slots take the two keys that have just appeared, so the list above and Keys() must
    // name the same pair.
    co_await PlaceParts(Keys());
    CompleteInternalStep();
}

Task M5_S3_Installing_Quench_Insert_Body::AutoPlaceSplitKeys() {
    const Objects keys{sim->AutolowerSplitKey2, sim->AutolowerSplitKey4};
    co_await Appear(keys);
    co_await PointOut(AutoKeyGlows(), 1500);
    Animate(MoveLocalTo(sim->AutolowerSplitKey2, kKey2Seat, 1.5F));
    Animate(MoveLocalTo(sim->AutolowerSplitKey4, kKey4Seat, 1.5F));
    // The keys arrive after 1.5 s, and their seats pulse for half a second longer.
    co_await Wait(2000);
    StopPulse(AutoKeyGlows());
    CompleteInternalStep();
}

Task M5_S3_Installing_Quench_Insert_Body::FinishingUp() {
    co_await VoiceOver(clips().Bathtub_Quench_VO24);
    Teleport(sim->nearCenterOfBathtub2);
    sim->quenchInsertRenderer->SetSharedMaterial(*sim->quenchInsertOriginal);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M5_S3_Installing_Quench_Insert_Body);

}  // namespace varnel
