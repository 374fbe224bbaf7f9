/*
 * Lets the trainee bring the assembled insert to its snap zone, and then moves it down to its seat
 * in 2 s. The first step waits for the snap, and its completion closes the zone before a delayed
 * chime.
 */
#include "modules/bathtub/module4/module4_step.h"

namespace varnel {
namespace {

constexpr vec3 kInsertSeat{-0.021F, 9.99F, 0.03F};

/// The trainee brings the assembled insert over the opening, and it is lowered for them.
class M4_S4_Lower_ManwayInsert final : public Module4Step {
    INTERNAL_STEPS(LoweringManwayInsertCombined, AutoPlacedManWay)

    SnapSlots Insert() const {
        // No glow is named for this slot, so the step itself starts and stops the pulse on the two
        // halves.
        return {{.zone = sim->ManwayInsertCombinedSnapzone,
                 .target = sim->ManWayInsertCombinedHighlighter,
                 .part = sim->ManWayInsertCombined}};
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (!Is(args, InternalStep::LoweringManwayInsertCombined)) return;
        CloseZones(Insert());
        ChimeAfter(1000);
    }
};

Task M4_S4_Lower_ManwayInsert::LoweringManwayInsertCombined() {
    co_await Reminder(clips().Bathtub_Manway_Insert_VO11);
    // The colliders of the halves give way to the combined one, so that the hand takes the whole
    // insert and not one half.
    CheckColliderOFF(Halves());
    sim->ManywayCombinedCollider->SetEnabled(true);
    PlayBlink();
    Pulse(Halves());
    OpenZones(Insert());
    co_await SnapAll(Insert(), ReminderEnds::AtFirstSnap);
    StopPulse(Halves());
    StopEffectsLoop();
    CompleteInternalStep();
}

Task M4_S4_Lower_ManwayInsert::AutoPlacedManWay() {
    Animate(MoveTo(sim->ManWayInsertCombined, kInsertSeat, 2));
    co_await Wait(2000);
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO12_Extra);
    Chime();
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M4_S4_Lower_ManwayInsert);

}  // namespace varnel
