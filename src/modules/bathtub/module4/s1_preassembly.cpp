/*
 * Has the trainee join the two halves of the insert around a gasket that is placed for them, and
 * then bolts them up. The first step keeps the halves locked until the gasket is seated, then
 * opens the zones and waits for both snaps. Its completion handler closes the zones. The second
 * step slides in bolts and nuts and hangs them under the combined insert, which is what the
 * lowering step moves.
 */
#include "modules/bathtub/module4/module4_step.h"

namespace varnel {
namespace {

constexpr float kGasketSeatZ = -0.236F;

/// The trainee sets the two halves of the insert together, and they are bolted up for them.
class M4_S1_Preassembly_ManwayInsert final : public Module4Step {
    INTERNAL_STEPS(ManWayInsertPreAssembly, AutoPlacedBoltsAndNuts)

    SnapSlots Slots() const {
        return {{sim->ManWayInsertLeftSnapzone, sim->ManWayInsertLeftHighlighter,
                 GlowOf(sim->ManWayInsertLeft), sim->ManWayInsertLeft},
                {sim->ManWayInsertRightSnapzone, sim->ManWayInsertRightHighlighter,
                 GlowOf(sim->ManWayInsertRight), sim->ManWayInsertRight}};
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (!Is(args, InternalStep::ManWayInsertPreAssembly)) return;
        CloseZones(Slots());
        // Not awaited, so the chime falls due while the next step is in its own opening wait of
        // 1000 ms.
        ChimeAfter(1000);
    }
};

Task M4_S1_Preassembly_ManwayInsert::ManWayInsertPreAssembly() {
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO2);
    PopIn(Halves());
    co_await Wait(2000);
    sim->ManWayInsertLeft->DisableGrab();
    sim->ManWayInsertRight->DisableGrab();
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO3);

    const Ref<Object> gasket = sim->AutoPlacedPreCutGasketMod4;
    // The growth is not awaited. It runs during the first wait in Present.
    GrowIn(gasket, {1, 0, 1}, Y);
    co_await Present(gasket, sim->PrecutGasketStaticHighlighter);
    co_await Wait(1500);
    co_await Seat(gasket, Z, kGasketSeatZ, sim->PrecutGasketStaticHighlighter);

    co_await Reminder(clips().Bathtub_Manway_Insert_VO4);
    PlayBlink();
    sim->ManWayInsertLeft->EnableGrab();
    sim->ManWayInsertRight->EnableGrab();
    OpenZones(Slots());
    // Done after Seat has finished moving the gasket, so that from here on it follows the left
    // half.
    gasket->SetParent(&sim->ManWayInsertLeft->object().Child(0));
    co_await SnapAll(Slots(), ReminderEnds::AtFirstSnap);
    CompleteInternalStep();
}

Task M4_S1_Preassembly_ManwayInsert::AutoPlacedBoltsAndNuts() {
    co_await Wait(1000);
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO5);
    const Objects groups{sim->AutoPlacedBolts, sim->AutoPlacedNuts};
    // The pieces pop in and pulse one by one, but they are moved by their two groups, so both
    // lists are needed.
    Objects pieces;
    for (const Ref<Object>& group : groups)
        std::ranges::copy(ChildrenOf(group), std::back_inserter(pieces));
    PopIn(pieces);
    co_await Wait(2000);
    Pulse(pieces);
    for (const Ref<Object>& group : groups) Animate(MoveTo(group, Z, 0, 2));
    co_await Wait(2000);
    StopPulse(pieces);
    Chime();
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO6);
    for (const Ref<Object>& group : groups)
        group->SetParent(&sim->ManWayInsertCombined->object().Child(0));
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M4_S1_Preassembly_ManwayInsert);

}  // namespace varnel
