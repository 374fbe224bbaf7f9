/*
 * Runs the step in which two swirl halves become one body that is seated, locked and keyed. Each
 * task ends with CompleteInternalStep, and OnInternalStepComplete then does what belongs to the
 * end of a phase, such as closing snap zones or turning the remaining bars. The halves are handled
 * as separate objects only in the first phase; from the second on, sim->parentSwirl takes their
 * place. Slot lists are built from sim at each call, so the class has no data of its own to keep
 * in step.
 */
#include "modules/bathtub/module5/module5_step.h"

namespace varnel {
namespace {

// Keys 1 and 2 slide along a single local axis, so one coordinate is enough for MoveLocalTo. Keys
// 3 to 5 get full positions for MoveTo, so the two kinds of value are not interchangeable.
constexpr float kKey1SeatX = 0.04010002F;
constexpr float kKey2SeatZ = 0.0291F;
constexpr vec3 kKey3Seat{-0.1472F, 11.4187F, 0.1581F};
constexpr vec3 kKey4Seat{0.0042F, 11.4187F, 0.0045F};
constexpr vec3 kKey5Seat{0.1566F, 11.4187F, -0.1496F};

/// The trainee joins the halves of the swirl, seats it on the insert body, and locks it there.
class M5_S4_Installing_Quench_Insert_Swirl final : public Module5Step {
    // These names serve both as the InternalStep values tested in OnInternalStepComplete and as
    // the Task methods defined below the class. Renaming a phase means changing all of those
    // places.
    INTERNAL_STEPS(PlaceSwirlParts, PlaceSwirlInManway, RotateLockingBars, PlaceSplitKeys,
                   AutoPlaceSplitKeys, FinishingUp)

    SnapSlots Halves() const {
        return {
            {sim->swirl1SnapZone, sim->swirl1Highlighter, sim->M5swirl1ObjHighlighter, sim->swirl1},
            {sim->swirl2SnapZone, sim->swirl2Highlighter, sim->M5swirl2ObjHighlighter,
             sim->swirl2}};
    }

    Assembly Swirl() const {
        return {sim->parentSwirl,
                sim->parentSwirlSnapZone,
                {sim->M5swirl1ParentObjHighlighter, sim->M5swirl2ParentObjHighlighter},
                {sim->parentSwirl1Highlighter, sim->parentSwirl2Highlighter}};
    }

    // Unlike the slots of Halves, these name no part, so PlaceSplitKeys makes the keys appear from
    // a list of its own.
    SnapSlots Keys() const {
        return {
            {sim->upperKey1SnapZone, sim->upperKey1Highlighter, sim->M5UpperSplitObjHighlighter1},
            {sim->upperKey2SnapZone, sim->upperKey2Highlighter, sim->M5UpperSplitObjHighlighter2}};
    }

    void OnEnter() override {
        Module5Step::OnEnter();
        Show(sim->upperGasket);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::PlaceSwirlParts)) CloseZones(Halves());
        if (Is(args, InternalStep::PlaceSplitKeys)) CloseZones(Keys());
        // Closing the zones has to stay above this return, which leaves the handler for every
        // phase but RotateLockingBars.
        if (!Is(args, InternalStep::RotateLockingBars)) return;
        // The trainee turns one bar by hand and these three follow. None of the calls is awaited,
        // so they turn together, while the next phase can already begin.
        Animate(RotateLocalTo(sim->upperAutoMoveBar1, {0, 180, 0}, 1));
        Animate(RotateLocalTo(sim->upperAutoMoveBar2, {0, -90, 0}, 1));
        Animate(RotateLocalTo(sim->upperAutoMoveBar3, {0, 0, 0}, 1));
    }
};

Task M5_S4_Installing_Quench_Insert_Swirl::PlaceSwirlParts() {
    co_await Explain(clips().Bathtub_Quench_VO25, clips().Bathtub_Quench_VO26);
    const Objects halves{sim->swirl1, sim->swirl2};
    co_await Appear(halves);
    co_await VoiceOver(clips().Bathtub_Quench_VO27);
    co_await PlaceParts(Halves());
    CompleteInternalStep();
}

Task M5_S4_Installing_Quench_Insert_Swirl::PlaceSwirlInManway() {
    // Grabbing is turned off before the joined swirl is shown and comes back only after the second
    // clip, so it cannot be carried away during the narration. No co_await lies between showing it
    // and hiding the halves, so the swap is not interrupted halfway.
    sim->parentSwirl->DisableGrab();
    Show(sim->parentSwirl);
    Hide({sim->swirl1, sim->swirl2});
    co_await VoiceOver(clips().Bathtub_Quench_VO28);
    const Objects bars{sim->upperBar1Highlighter, sim->upperBar2Highlighter,
                       sim->upperBar3Highlighter, sim->upperBar4Highlighter};
    co_await PointOut(bars, 2000);
    StopPulseAndHide(bars);

    co_await VoiceOver(clips().Bathtub_Quench_VO29);
    sim->parentSwirl->EnableGrab();
    Offer(Swirl());
    co_await Seated(Swirl());
    CompleteInternalStep();
}

Task M5_S4_Installing_Quench_Insert_Swirl::RotateLockingBars() {
    co_await Wait(1000);
    Teleport(sim->nearCenterOfBathtub);
    co_await VoiceOver(clips().Bathtub_Quench_VO30);
    ShowAndPulse(sim->upperBar2Highlighter);
    PlayBlink();
    co_await LockByHand(sim->parentSwirl, sim->lockingBarDrive, sim->upperBar2Highlighter);
    CompleteInternalStep();
}

Task M5_S4_Installing_Quench_Insert_Swirl::PlaceSplitKeys() {
    co_await Wait(2000);
    co_await VoiceOver(clips().Bathtub_Quench_VO31);
    const Objects keys{sim->upperKey1, sim->upperKey2};
    co_await Appear(keys);
    co_await VoiceOver(clips().Bathtub_Quench_VO32);
    co_await PlaceParts(Keys());
    CompleteInternalStep();
}

Task M5_S4_Installing_Quench_Insert_Swirl::AutoPlaceSplitKeys() {
    const Objects keys{sim->upperAutoMoveKey1, sim->upperAutoMoveKey2, sim->upperAutoMoveKey3,
                       sim->upperAutoMoveKey4, sim->upperAutoMoveKey5};
    co_await Present(keys);
    // The five moves start together and last 1.5 seconds, so the chime after 1500 milliseconds
    // falls as the keys arrive.
    Animate(MoveLocalTo(sim->upperAutoMoveKey1, X, kKey1SeatX, 1.5F));
    Animate(MoveLocalTo(sim->upperAutoMoveKey2, Z, kKey2SeatZ, 1.5F));
    Animate(MoveTo(sim->upperAutoMoveKey3, kKey3Seat, 1.5F));
    Animate(MoveTo(sim->upperAutoMoveKey4, kKey4Seat, 1.5F));
    Animate(MoveTo(sim->upperAutoMoveKey5, kKey5Seat, 1.5F));
    co_await ChimeAfter(1500);
    CompleteInternalStep();
}

Task M5_S4_Installing_Quench_Insert_Swirl::FinishingUp() {
    co_await Wait(2000);
    co_await VoiceOver(clips().Bathtub_Quench_VO33);
    Chime();
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M5_S4_Installing_Quench_Insert_Swirl);

}  // namespace varnel
