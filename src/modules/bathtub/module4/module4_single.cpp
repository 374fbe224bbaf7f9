/*
 * Walks the trainee through the manway insert in eight coroutine steps that share the scene
 * objects held by sim. Steps 0 to 6 call CompleteInternalStep, while Step7 leaves the cloth out
 * and does not. Grow brings parts in, Place waits until the trainee has set one, and scene
 * animations do further moves, which are given a fixed time or left to run. Colliders and parents
 * carry over from one step to the next, so a change to either in one step can alter what can be
 * taken or what moves along later.
 */
#include "engine/reactor_step.h"

namespace varnel {
namespace {

constexpr float kGrowthSpeed = 0.8F;
constexpr vec3 kClothPosition{-0.509F, 10.428F, -0.718F};

/// The manway insert as one step, whose parts are moved by the scene's animations. It rests in its
/// last internal step.
class Module4 final : public ReactorStep {
    INTERNAL_STEPS(Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7)

    const VarnelReactor_Sounds& clips() const { return *sim->sounds; }
    // Only the chime is named here, so the other members of ModuleStyle keep their defaults.
    ModuleStyle Style() const override { return {.chime = &clips().BB_Chime}; }
    Objects Halves() const { return {sim->ManwayInsert1, sim->ManwayInsert2}; }
    void GoTo(const Ref<Object>& anchor) { TeleportSwitched(sim->teleporter, *anchor); }

    Task Grow(Objects objects);
    Task Place(Ref<SnapZone> zone, Ref<ObjectHighlighter> glow, Ref<Object> mark);
    Task JoinHalves();
    Task TurnBars();
};

// Shows the objects, starts Scaling1 and waits for its LerpComplete. Every call uses that one
// scaler and its signal, so one growth must end before the next begins.
Task Module4::Grow(Objects objects) {
    Show(objects);
    sim->Scaling1->Run(vec3(1), objects, true, LerpScale::Mode::MoveTowards, kGrowthSpeed);
    co_await sim->Scaling1->LerpComplete;
}

// A part that went in before its turn counts. Once counted it is locked, since nothing would ask
// for it again.
Task Module4::Place(Ref<SnapZone> zone, Ref<ObjectHighlighter> glow, Ref<Object> mark) {
    Pulse(glow);
    Show(mark);
    if (!zone->snappedObject()) co_await zone->Snapped;
    // The zone is read again after the wait, so the lock falls on whatever lies in it, whether it
    // came early or just now.
    zone->snappedObject()->Get<Interactable>().DisableGrab();
    StopPulse(glow);
    Chime();
    Hide(mark);
}

Task Module4::Step0() {
    co_await Wait(2000);
    GoTo(sim->FifthPosition);
    Hide(sim->AxisMovemovement);
    co_await VoiceOver(clips().BMI_1);
    Chime();
    CompleteInternalStep();
}

Task Module4::Step1() {
    co_await Wait(2000);
    co_await VoiceOver(clips().BMI_2);
    // The growth is started here and awaited two lines on, so that the colliders go off while the
    // halves are still growing. They stay off until JoinHalves turns them on, one half at a time.
    const Task halves = Grow(Halves());
    CheckColliderOFF(Halves());
    co_await halves;
    co_await VoiceOver(clips().BMI_3);
    co_await Grow(sim->PreCutGasketMod4);
    log::Info("LerpComplete");
    sim->PreCutGasketMod4Anim->Play();
    co_await Wait(1000);
    co_await VoiceOver(clips().BMI_4);
    // From here the gasket hangs under the first half and goes along when the trainee carries it.
    sim->PreCutGasketMod4->SetParent(&sim->ManwayInsert1->Child(0));
    co_await JoinHalves();

    co_await VoiceOver(clips().BMI_5);
    Show({sim->BoltsGo, sim->NUtsMod4GO});
    co_await Grow(sim->NutsMod4);
    Hide({sim->SZManwayInsert1Mod4, sim->SZManwayInsert2Mod4});
    Show(Halves());
    sim->NutsAnimMods4->Play();
    sim->BoltsAnimMod4->Play();
    co_await VoiceOver(clips().BMI_6);
    CompleteInternalStep();
}

// Opens one half at a time: the second gets its collider once the first is locked in its zone. The
// second mark is already shown at the start, while Place shows the first one itself. Both
// colliders are off again at the end.
Task Module4::JoinHalves() {
    Show({sim->SZManwayInsert1Mod4, sim->SZManwayInsert2Mod4, sim->HMCManWayInsert2});
    CheckColliderON(sim->ManwayInsert1);
    co_await Place(sim->SZManwayInsert1, sim->OHMaywayInsert1, sim->HMCManWayInsert1);
    CheckColliderON(sim->ManwayInsert2);
    co_await Place(sim->SZManwayInsert2, sim->OHManwayInsert2, sim->HMCManWayInsert2);
    CheckColliderOFF(Halves());
}

// Nothing here waits for the trainee. The plates and then the ring gasket grow, pulse for a fixed
// time and are moved by their animations.
Task Module4::Step2() {
    GoTo(sim->SeventhPOs);
    co_await Wait(1000);
    Show(sim->ArrowHead);
    co_await Wait(1000);
    Hide(sim->ArrowHead);
    Chime();
    co_await Wait(2000);

    co_await VoiceOver(clips().BMI_7);
    co_await Grow(sim->ClosingPlatesGoMod4);
    Chime();
    Pulse(sim->OHClosingPlatesMod4);
    // This collider stays on until TurnBars turns it off to clear the way to the locking bar.
    CheckColliderON(sim->ClosingPlatesGoMod4);
    co_await Wait(1000);
    StopPulse(sim->OHClosingPlatesMod4);
    sim->ClosingPlateMod4Anim->Play();
    co_await ChimeAfter(1000);
    co_await Wait(1000);

    co_await VoiceOver(clips().BMI_8);
    co_await Grow(sim->RingGAsketGOMod4);
    Chime();
    CheckColliderON(sim->RingGAsketGOMod4);
    Pulse(sim->OHRingGasketMOd4);
    co_await Wait(3000);
    StopPulse(sim->OHRingGasketMOd4);
    co_await Wait(2000);
    sim->RingGasketMod4Anim->Play();
    co_await ChimeAfter(3000);
    CompleteInternalStep();
}

Task Module4::Step3() {
    co_await Wait(2000);
    co_await VoiceOver(clips().BMI_9);
    const Objects bars{sim->OHLockingBar1, sim->OHLockingBar2, sim->OHLockingBar3,
                       sim->OHLockingBar4, sim->OHLockingBar5, sim->OHLockingBar6};
    Pulse(bars);
    co_await Wait(2000);
    StopPulse(bars);
    co_await VoiceOver(clips().BMI_10);
    Chime();
    CompleteInternalStep();
}

Task Module4::Step4() {
    Show(sim->ManwayINsertGO);
    CheckColliderOFF(Halves());
    co_await Wait(2000);
    co_await VoiceOver(clips().BMI_11);
    const Objects pieces{sim->ManwayInsert1, sim->ManwayInsert2, sim->NUtsMod4GO, sim->BoltsGo,
                         sim->PreCutGasketMod4};
    // The five pieces come under one child, so that they move together. The gasket leaves the half
    // that it was attached to in Step1.
    for (const Ref<Object>& piece : pieces) piece->SetParent(&sim->ManwayINsertGO->Child(0));
    // Only now is it whole: taken any earlier, it would leave its bolts behind.
    sim->OHCompleteManwayInsert->Init();
    // The halves lost their colliders at the start of this step, so the trainee takes the insert
    // by this one, which goes off again once it is placed.
    CheckColliderON(sim->ManWayInsertWhole_Cube);
    Show(sim->SnapZoneOfManwayInsertWhole);
    co_await Place(sim->SZManwayInsertComplete, sim->OHCompleteManwayInsert,
                   sim->HMCSZManywayComplete);
    CheckColliderOFF(sim->ManWayInsertWhole_Cube);
    co_await VoiceOver(clips().BMI_12_Extra);
    Chime();
    sim->ManywayLerpDownAnim->Play();
    CompleteInternalStep();
}

Task Module4::Step5() {
    Chime();
    co_await Wait(2000);
    Hide(sim->SnapZoneOfManwayInsertWhole);
    co_await Wait(2000);
    GoTo(sim->SixthPosition);
    co_await Wait(2000);
    co_await VoiceOver(clips().BMI_12);
    co_await Wait(2000);
    co_await VoiceOver(clips().BMI_13);
    co_await Wait(2000);
    Show(sim->UIVideoPanelMOD4);
    // Waits for the end of the video and not for a fixed time, so the panel stays up however long
    // the video runs.
    co_await sim->UIVideoLB->Ended;
    co_await Wait(2000);
    Hide(sim->UIVideoPanelMOD4);
    co_await Wait(2000);
    co_await VoiceOver(clips().BMI_14);
    co_await TurnBars();
    CompleteInternalStep();
    // The bar may still be in the trainee's hand when TurnBars returns, so it is let go here.
    sim->LockingBarIF->Ungrab();
}

// One of the six bars is turned by hand, and the other five follow by animation. The colliders
// around it go off before its own goes on, so that the hand meets the bar and not the insert.
Task Module4::TurnBars() {
    Pulse(sim->OHLockingBar3);
    CheckColliderOFF(
        {sim->ManWayInsertWhole_Cube, sim->ClosingPlatesGoMod4, sim->PreCutGasketMod4});
    CheckColliderON(sim->LockingBarJoint);
    sim->LockingBarIF->EnableGrab();
    co_await TurnedHome(sim->LockingBarMovable1);
    Chime();
    StopPulse(sim->OHLockingBar3);
    log::Info("IT TURNED");
    co_await Wait(3000);
    // These animations are started and not awaited, so Step5 can complete while the bars are still
    // turning.
    for (const auto& bar : {sim->LB1Anim, sim->LB2Anim, sim->LB3Anim, sim->LB4Anim, sim->LB5Anim})
        bar->Play();
}

Task Module4::Step6() {
    CheckColliderOFF(sim->LockingBarJoint);
    Chime();
    co_await Wait(2000);
    co_await VoiceOver(clips().BMI_15);
    const Objects byHand{sim->SplitKey1II, sim->Splitkey2II};
    co_await Grow(byHand);
    Chime();
    co_await VoiceOver(clips().BMI_16);
    Show({sim->SZSP1, sim->SZSP2});
    // Both zones are already open, so the second key may go in during this wait. The next Place
    // then finds it there and goes straight on to lock it.
    co_await Place(sim->SZSplitkey1, sim->OHSP1, sim->HMCSP1);
    co_await Place(sim->SZSplitkey2, sim->OHSP2, sim->HMCSP2);
    const Objects others{sim->GOSP1, sim->GOSP2, sim->GOSP3, sim->GOSP4};
    co_await Grow(others);
    Chime();
    CompleteInternalStep();
}

Task Module4::Step7() {
    co_await VoiceOver(clips().BMI_17);
    Show(sim->ClothObj);
    // The pose is given a position alone, and its remaining members take their defaults.
    sim->ClothObj->SetPose({kClothPosition});
}

}  // namespace

REGISTER_TYPE(Module4);

}  // namespace varnel
