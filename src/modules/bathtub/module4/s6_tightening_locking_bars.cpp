/*
 * Has the trainee put two split keys into the locking bars, and then slides in the rest as one
 * group. The first step opens the zones after the spoken instruction and waits for both keys. Its
 * completion handler closes the zones and ends the reminder.
 */
#include "modules/bathtub/module4/module4_step.h"

namespace varnel {
namespace {

/// The trainee locks two bars with split keys, and the other keys are placed for them.
class M4_S6_Tightening_LockingBars final : public Module4Step {
    INTERNAL_STEPS(LockingBarTighting, AutoPlacedSKForLockingBar)

    SnapSlots Keys() const {
        return {{sim->SKForLockingBarLeftSnapzone, sim->SKForLockingBarLeftHighlighter,
                 GlowOf(sim->SKForLockingBarLeft)},
                {sim->SKForLockingBarRightSnapzone, sim->SKForLockingBarRightHighlighter,
                 GlowOf(sim->SKForLockingBarRight)}};
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (!Is(args, InternalStep::LockingBarTighting)) return;
        CloseZones(Keys());
        // SnapAll was told not to end the reminder at the first snap, so it is stopped here, when
        // both keys are in.
        StopReminder();
        ChimeAfter(1000);
    }
};

Task M4_S6_Tightening_LockingBars::LockingBarTighting() {
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO15);
    PopIn({sim->SKForLockingBarLeft, sim->SKForLockingBarRight});
    co_await Wait(2500);
    log::Info("Intractable Work");
    co_await Reminder(clips().Bathtub_Manway_Insert_VO16);
    PlayBlink();
    OpenZones(Keys());
    log::Info("Snapzone Worked");
    co_await SnapAll(Keys(), ReminderEnds::Later);
    CompleteInternalStep();
}

Task M4_S6_Tightening_LockingBars::AutoPlacedSKForLockingBar() {
    co_await Wait(1000);
    // The keys pop in and pulse singly, while the move below shifts their parent and takes them
    // all along.
    const Objects keys = ChildrenOf(sim->AutoPlacedSKForLockingBar);
    Show(sim->AutoPlacedSKForLockingBar);
    PopIn(keys);
    co_await Wait(1000);
    co_await VoiceOver(sim->sounds->DoRestVO);
    Pulse(keys);
    co_await Wait(2000);
    // The move lasts 1 s, as long as the wait after it, so the pulse stops as the keys arrive.
    Animate(MoveTo(sim->AutoPlacedSKForLockingBar, Y, 0, 1));
    co_await Wait(1000);
    StopPulse(keys);
    Chime();
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M4_S6_Tightening_LockingBars);

}  // namespace varnel
