/*
 * Plays a video, has the trainee turn three locking bars, and then turns the other three. The
 * middle step starts three Lock coroutines and returns, and barsLocked_ tells the last of them to
 * complete the step.
 */
#include "modules/bathtub/module4/module4_step.h"

namespace varnel {
namespace {

constexpr int kBarsTurnedByHand = 3;
// Degrees about the up axis, in the order of the bars in AutoPlacedLockingBar. That loop runs over
// the bars, so a bar added there needs a heading here.
constexpr std::array kLockedHeadings{180.0F, -60.0F, -120.0F};

/// After a video the trainee turns three locking bars, and the other three turn by themselves.
class M4_S5_Securing_Manway final : public Module4Step {
    INTERNAL_STEPS(UIPanelForLockingBar, LockingBarInteraction, AutoPlacedLockingBar)

    void OnEnter() override {
        Module4Step::OnEnter();
        // Cleared on entry, since a count left from an earlier run would complete the step too
        // soon.
        barsLocked_ = 0;
        Hide(sim->SpawnBoadMod4);
        Teleport(sim->ToSeeUIVideo);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::LockingBarInteraction)) EnableHandles(false);
    }

    void EnableHandles(bool enabled) {
        sim->LockingBarInteractableCollider->SetEnabled(enabled);
        sim->LockingBarInteractableCollider2->SetEnabled(enabled);
        sim->LockingBarInteractableCollider3->SetEnabled(enabled);
    }

    Task Lock(Ref<Drive> drive, Ref<ObjectHighlighter> glow, Ref<Interactable> handle);

    int barsLocked_ = 0;
};

Task M4_S5_Securing_Manway::UIPanelForLockingBar() {
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO12);
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO13);
    co_await WatchVideo(sim->VideoPlayer, sim->UIVideoLB);
    CompleteInternalStep();
}

Task M4_S5_Securing_Manway::LockingBarInteraction() {
    Teleport(sim->InteractionWithLockingBar);
    co_await Reminder(clips().Bathtub_Manway_Insert_VO14);
    CheckColliderOFF(sim->ManWayInsertCombined);
    EnableHandles(true);
    PlayBlink();
    // The three run side by side, so the bars can be turned in any order. Awaiting them here would
    // force one order on the trainee.
    Lock(sim->LockingBarMovable1, sim->LockingBar5, sim->LockingBarInteractableFacade);
    Lock(sim->LockingBarMovable2, sim->LockingBar6, sim->LockingBarInteractableFacade2);
    Lock(sim->LockingBarMovable3, sim->LockingBar4, sim->LockingBarInteractableFacade3);
}

Task M4_S5_Securing_Manway::Lock(Ref<Drive> drive, Ref<ObjectHighlighter> glow,
                                 Ref<Interactable> handle) {
    Pulse(glow);
    co_await TurnedHome(drive);
    PlayPlacement();
    StopPulse(glow);
    StopReminder();
    handle->Ungrab();
    handle->DisableGrab();
    // The count goes 1, 2, 3, and the third bar completes the step, so kBarsTurnedByHand must
    // equal the number of Lock calls.
    if (++barsLocked_ == kBarsTurnedByHand) CompleteInternalStep();
}

Task M4_S5_Securing_Manway::AutoPlacedLockingBar() {
    co_await Wait(1000);
    co_await VoiceOver(sim->sounds->DoRestVO);
    co_await Wait(1000);
    const Objects bars{sim->LockingBar1, sim->LockingBar2, sim->LockingBar3};
    Pulse(bars);
    co_await Wait(1000);
    for (size_t i = 0; i < bars.size(); ++i)
        Animate(RotateTo(bars[i], kUp * kLockedHeadings[i], 2));
    // The turn takes 2 s. The pulse stops halfway, and the delayed chime carries the step past the
    // end of the turn.
    co_await Wait(1000);
    StopPulse(bars);
    co_await ChimeAfter(2000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M4_S5_Securing_Manway);

}  // namespace varnel
