/*
 * Runs the bottom basket as one chain of coroutines, from the start button to the last cleaning.
 * The typical step is a voice-over, parts that appear and pulse, a reminder, a wait for the user's
 * choice, then a chime and `CompleteInternalStep()`, which leads to the next. The reminder is
 * stopped once the choice has come, or it would go on into later work. Waits are in milliseconds.
 * Some state carries over between steps, such as the whole basket's collider, off from `Step4` to
 * `Step6`, and the dirt, shown in `Step6` and wiped in `Step8`.
 */
#include "modules/basket_tray/basket/basket_work.h"
#include "modules/basket_tray/pointer_step.h"

namespace varnel {
namespace {

/// The bottom basket in one step, with its parts confirmed by pointing. It rests in `Step9`.
class Bottom_Basket final : public PointerStep {
    INTERNAL_STEPS(Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9)

    void OnEnter() override {
        log::Info("Step0");
        PointerStep::OnEnter();
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        // Names the step that comes next: a completed index of 0 logs "Step1". `OnEnter` logs the
        // first one.
        log::Info("Step{}", args.CompletedStepIndex + 1);
    }

    Task Clicked(Ref<Button> button);
    Task ShowProgressAfter(float ms) {
        co_await Wait(ms);
        Show(sim->ClothInteractionUIFill);
    }
    Task JoinHalves();
    void ShowCross();
    Task FitCross();
};

// A button is shown only now, since a click before would be lost.
Task Bottom_Basket::Clicked(Ref<Button> button) {
    Show(button);
    // The ray is on only while this waits for the click.
    sim->activateRay->Receive(true);
    co_await button->onClick;
    sim->activateRay->Receive(false);
}

Task Bottom_Basket::Step0() {
    log::Info("Step0");
    co_await Wait(2000);
    Teleporter(*sim->Trainee_SpawnPosition);
    co_await Wait(2000);
    co_await Clicked(sim->startButton);
    // Each participant starts their own run here, so a trainer who leaves later leaves it running.
    sim->MarkStarted();
    Pulse(sim->Reactor_BB);
    Hide({sim->PsuedoBodyGO, sim->SceneUI_Start});
    Teleporter(*sim->firstPosition);
    CompleteInternalStep();
}

Task Bottom_Basket::Step1() {
    co_await Wait(1000);
    co_await VoiceOver(clips().BB_1);
    StartReminder(clips().BB_1b);
    co_await Wait(3000);
    co_await Clicked(sim->BB_startbutton);
    Chime();
    Hide(sim->BB_start_UI);
    StopReminder();
    CompleteInternalStep();
}

Task Bottom_Basket::Step2() {
    co_await Wait(1000);
    co_await VoiceOver(clips().BB_2);
    Pulse(sim->Reactor_BB);
    StartReminder(clips().BB_2b);
    co_await Wait(3000);
    co_await Selection("Reactor", sim->Reactor_BB);
    co_await Wait(1000);
    Teleporter(*sim->ThirdPosition);
    Hide(sim->AxisMovemovement);
    co_await ChimeAfter(1000);
    StopReminder();
    CompleteInternalStep();
}

Task Bottom_Basket::Step3() {
    co_await Wait(1000);
    co_await VoiceOver(clips().BB_3);
    Blend(sim->BB_Cloth, 0);
    co_await Wait(1000);
    Pulse(sim->Cloth);
    StartReminder(clips().BB_3b);
    co_await Wait(2000);
    // Not awaited, so the wait for the cloth begins at once and the progress display follows a
    // second later.
    ShowProgressAfter(1000);
    co_await ClothTaken();

    OpenFlangeCleaner(*sim);
    StopReminder();
    co_await sim->cleaninganim->cleaning;
    log::Info("Cleaned");
    Hide(sim->cleaninganim);
    co_await EndCleaning();
    StopReminder();
    CompleteInternalStep();
}

// The cross is listened for while the ray is still off, so that a choice that a session sends in
// that time counts, and the step may be over before the ray comes on.
Task Bottom_Basket::Step4() {
    // The halves are awaited in full, as the cross is to be shown on the joined basket.
    co_await JoinHalves();
    co_await Wait(1000);
    ShowCross();
    // Not awaited: it completes the step itself, whenever the cross is chosen.
    FitCross();
    co_await Wait(3000);
    sim->activateRay->Receive(true);
}

Task Bottom_Basket::JoinHalves() {
    co_await VoiceOver(clips().BB_4);
    co_await Wait(2000);
    // Stays off through the work on the parts; `Step6` turns it on again before the whole basket
    // is to be chosen.
    sim->BB_Assembly->Get<Collider>().SetEnabled(false);
    const Objects halves{sim->BB_AssemblyRight, sim->BB_AssemblyLeft};
    Show(halves);
    Blend(sim->BB_RightAssembly, 0);
    Blend(sim->BB_LeftAssembly, 0);
    co_await Wait(1000);
    const Objects glows{sim->Half_BB_Right, sim->Half_BB_Left};
    Pulse(glows);
    StartReminder(clips().BB_4d, 1);
    co_await Wait(3000);
    co_await Selection("HalfBB", glows);
    Chime();
    sim->BB_Left->Play();
    sim->BB_Right->Play();
    CheckColliderOFF(halves);
    StopReminder();
}

void Bottom_Basket::ShowCross() {
    Show(sim->Locating_Cross);
    Blend(sim->BB_LocatingCross, 0);
    InitAndPulse(sim->OH_LocatingCross);
    StartReminder(clips().BB_4b, 1);
}

Task Bottom_Basket::FitCross() {
    co_await Chosen("Cross", sim->OH_LocatingCross);
    Chime();
    CheckColliderOFF(sim->Locating_Cross);
    StopReminder();
    log::Info("Cross Detected ");
    CompleteInternalStep();
}

Task Bottom_Basket::Step5() {
    co_await VoiceOver(clips().BB_5);
    const Objects fasteners{sim->BB_BoltsObj, sim->BB_Bolts_NutsGO};
    Show(fasteners);
    Blend(sim->BB_Bolts_Scaling, 0);
    Blend(sim->BB_Bolts_Nuts, 0);
    InitAndPulse(sim->Bolts);
    InitAndPulse(sim->Nuts);
    StartReminder(clips().BB_5b, 1);
    co_await Wait(3000);
    const Objects glows{sim->Bolts, sim->Nuts};
    // One confirmation covers bolts and nuts, which `TightenJoint` then moves together.
    co_await Confirmation("Bolt", glows);
    log::Info("Bolt");
    TightenJoint(*sim, *sim->bs);
    Chime();
    CheckColliderOFF(fasteners);
    StopReminder();
    CompleteInternalStep();
}

Task Bottom_Basket::Step6() {
    co_await VoiceOver(clips().BB_6);
    sim->BB_Assembly->Get<Collider>().SetEnabled(true);
    co_await Wait(2000);
    InitAndPulse(sim->BB);
    StartReminder(clips().BB_6b, 1);
    co_await Wait(3000);
    co_await Selection("BB", sim->BB);
    Chime();
    // The basket moves while the lerp is active. `PosLerp` reports its arrival, and only then is
    // the lerp switched off and the dirt shown.
    sim->lerPing->ActiveLerp(true);
    StopReminder();
    log::Info("checking");
    co_await sim->lerPing->PosLerp;
    sim->lerPing->ActiveLerp(false);
    SoilBasket(*sim);
    Chime();
    log::Info("ischeckedtrue");
    CompleteInternalStep();
}

Task Bottom_Basket::Step7() {
    co_await VoiceOver(clips().BB_7);
    Blend(sim->BB_FeelerGauge, 0);
    Pulse(sim->FeelerGauge);
    StartReminder(clips().BB_7b, 1);
    co_await Taken(sim->Gauge, sim->FeelerGauge);
    log::Info("Gauge Grabbed");
    co_await Wait(1000);
    StopReminder();
    co_await Wait(2000);
    // `OpenFlangeCleaner` hid the zone in `Step3`. It comes back 1000 + 2000 ms after the gauge is
    // taken, and its highlight another 2000 ms later.
    Show(sim->SnapZoneforFeller);
    sim->FeelerGaugeAnim->Play();
    co_await Wait(2000);
    Show(sim->HighlightMeshContainerforGauge);
    InitAndPulse(sim->SnapZoneHightlighter);
    // The zone has been open for two seconds, and a quick hand may have filled it.
    if (!sim->Feeler->snappedObject()) co_await sim->Feeler->Snapped;
    Chime();
    Hide(sim->HighlightMeshContainerforGauge);
    StopPulse(sim->SnapZoneHightlighter);
    co_await Wait(1000);
    // The gauge goes a second after the highlight, so the user sees it seated first.
    Hide(sim->FeerlerGaugeGameObj);
    CompleteInternalStep();
}

Task Bottom_Basket::Step8() {
    co_await VoiceOver(clips().BB_8);
    LayClothAt(kTopOfBasket);
    co_await Wait(2000);
    Pulse(sim->Cloth);
    ShowProgress();
    StartReminder(clips().BB_8b, 1);
    co_await ClothTaken();
    // Both are read before the dirt's collider goes on, so the materials are known by the time
    // wiping can begin.
    sim->bbasembly_matRight = sim->BB_RightAssembly->material();
    sim->bbassembly_matLeft = sim->BB_LeftAssembly->material();
    log::Info("Cleaning before Subcriber{:.7g}", Now());
    // The dirt has been visible since `Step6`, but can be wiped only from here, with the cloth
    // taken.
    CheckColliderON(sim->BBDirt);
    StopReminder();
    co_await sim->BBDirt->cleaningBB;
    log::Info("Cleaning Subcriber{:.7g}", Now());
    CheckColliderOFF(sim->BBDirt);
    co_await EndCleaning();
    StopReminder();
    log::Info("CleaningCloth Grabbed");
    CompleteInternalStep();
}

// Returns without `CompleteInternalStep()`, so the chain ends here and the step stays open.
Task Bottom_Basket::Step9() {
    co_return;
}

}  // namespace

REGISTER_TYPE(Bottom_Basket);

}  // namespace varnel
