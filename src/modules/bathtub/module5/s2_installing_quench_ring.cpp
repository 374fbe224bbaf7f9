/*
 * Turns the four joined segments into one part that the trainee seats, and then has them fit two
 * U-bolts. Entering the stage moves the box colliders from the segments to the ring, and the steps
 * after that depend on it. PlaceRing and PlaceUBolts each start a reminder, which the completion
 * handler ends.
 */
#include "modules/bathtub/module5/module5_step.h"

namespace varnel {
namespace {

/// The trainee lowers the assembled ring onto its saddles, and holds it down with two U-bolts.
class M5_S2_Installing_Quench_Ring final : public Module5Step {
    INTERNAL_STEPS(PlaceRing, PlaceUBolts, FinishingUp)

    Assembly Ring() const {
        // The glows are the segments' own highlighters, and the marks show the seat.
        return {sim->parentRing,
                sim->parentRingSnapZone,
                sim->M5quenchRingObjHighlighters,
                {sim->parentRing1Highlighter, sim->parentRing2Highlighter,
                 sim->parentRing3Highlighter, sim->parentRing4Highlighter}};
    }

    SnapSlots UBolts() const {
        return {{sim->ubolt1SnapZone, sim->ubolt1Highlighter, sim->M5ubolt1ObjHighlighter},
                {sim->ubolt2SnapZone, sim->ubolt2Highlighter, sim->M5ubolt2ObjHighlighter}};
    }

    void OnEnter() override {
        Module5Step::OnEnter();
        Teleport(sim->nearTheUbolts);
        // From here on, hands take the ring as one part.
        for (const Ref<Interactable>& segment :
             {sim->quenchRing1, sim->quenchRing2, sim->quenchRing3, sim->quenchRing4}) {
            EnableColliders(segment->object(), false, Collider::Shape::Box);
        }
        EnableColliders(*sim->parentRingColliderObject, true, Collider::Shape::Box);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        // FinishingUp starts no reminder and has nothing to clear. The other two steps end theirs,
        // and PlaceUBolts also closes its zones and brings out the nuts.
        if (Is(args, InternalStep::FinishingUp)) return;
        EndReminder();
        if (!Is(args, InternalStep::PlaceUBolts)) return;
        CloseZones(UBolts());
        Show(sim->uboltNuts);
    }
};

Task M5_S2_Installing_Quench_Ring::PlaceRing() {
    const Clip& instruction = clips().Bathtub_Quench_VO10;
    co_await Explain(clips().Bathtub_Quench_VO9, instruction);
    Offer(Ring());
    co_await Wait(sim->Blink.length() * 1000);
    BeginReminder(instruction, instruction.length());
    // The zone has been open since Offer, so the ring may already be in it after the wait for the
    // blink sound. Seated looks for it before it waits, so that early snap is not missed.
    co_await Seated(Ring());
    CompleteInternalStep();
}

Task M5_S2_Installing_Quench_Ring::PlaceUBolts() {
    co_await Explain(clips().Bathtub_Quench_VO11, clips().Bathtub_Quench_VO12);
    const Objects ubolts{sim->ubolt1, sim->ubolt2};
    co_await Appear(ubolts);
    // Started after the bolts have their size, so the reminder does not speak of parts that are
    // still growing.
    BeginReminder(clips().Bathtub_Quench_VO13);
    OpenZones(UBolts());
    co_await SnapAll(UBolts(), ReminderEnds::Later);
    CompleteInternalStep();
}

Task M5_S2_Installing_Quench_Ring::FinishingUp() {
    Chime();
    co_await Wait(1000);
    co_await VoiceOver(clips().Bathtub_Quench_VO14);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M5_S2_Installing_Quench_Ring);

}  // namespace varnel
