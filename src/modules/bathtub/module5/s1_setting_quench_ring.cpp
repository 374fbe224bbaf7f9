/*
 * Has the trainee snap four ring segments into place, and then fits flanges, bolts and nuts
 * without their help. ConnectRing opens the zones once the instruction has had time to be heard,
 * and its completion closes them and ends the reminder. GasketsAndBolts runs on fixed times, in
 * which each wait covers the move started before it.
 */
#include "modules/bathtub/module5/module5_step.h"

namespace varnel {
namespace {

constexpr float kFlangeSeatHeight = -0.4F;

/// The trainee lays the four segments out as a ring, and its joints are made up for them.
class M5_S1_Setting_Quench_Ring final : public Module5Step {
    INTERNAL_STEPS(ConnectRing, GasketsAndBolts)

    /// The segments are alike, so each fits any of the zones.
    SnapSlots Segments() const {
        const auto& glows = sim->M5quenchRingObjHighlighters;
        // Checked before the four elements are read by index, so a scene list that is too short
        // gives a named error and not a read past its end.
        if (glows.size() < 4) throw Error("M5quenchRingObjHighlighters needs four elements");
        return {{sim->quenchRing1SnapZone, sim->quenchRing1Highlighter, glows[0]},
                {sim->quenchRing2SnapZone, sim->quenchRing2Highlighter, glows[1]},
                {sim->quenchRing3SnapZone, sim->quenchRing3Highlighter, glows[2]},
                {sim->quenchRing4SnapZone, sim->quenchRing4Highlighter, glows[3]}};
    }

    /// The fasteners appear, and the groups that they are in slide home.
    Task Fasten(Objects groups, Objects fasteners);

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (!Is(args, InternalStep::ConnectRing)) return;
        CloseZones(Segments());
        EndReminder();
        Chime();
    }
};

Task M5_S1_Setting_Quench_Ring::ConnectRing() {
    co_await VoiceOver(clips().Bathtub_Quench_VO4);
    PopIn({sim->quenchRing1, sim->quenchRing2, sim->quenchRing3, sim->quenchRing4});
    co_await Wait(2000);
    BeginReminder(clips().Bathtub_Quench_VO5);
    // The length is in seconds and Wait takes milliseconds, so a clip of 4 s gives 4000. The zones
    // open after that time.
    co_await Wait(clips().Bathtub_Quench_VO5.length() * 1000);
    OpenZones(Segments());
    co_await SnapAll(Segments(), ReminderEnds::Later);
    CompleteInternalStep();
}

Task M5_S1_Setting_Quench_Ring::GasketsAndBolts() {
    co_await VoiceOver(clips().Bathtub_Quench_VO6);
    Show(sim->flanges);
    co_await Present(sim->M5FlangesObjHighlighters);
    ShowAndPulse(sim->M5FlangeDestinationHighlighters);
    Animate(MoveLocalTo(sim->flanges, Y, kFlangeSeatHeight, 2));
    // The flanges slide for 2 s. Their marks go after 1.5 s, and the wait of 500 ms below covers
    // the rest.
    co_await Wait(1500);
    Hide(sim->M5FlangeDestinationHighlighters);
    co_await Wait(500);

    co_await VoiceOver(clips().Bathtub_Quench_VO7);
    const Objects bolts{sim->quenchRingBolts1, sim->quenchRingBolts2, sim->quenchRingBolts3,
                        sim->quenchRingBolts4};
    co_await Fasten(bolts, sim->M5QuenchBoltObjHighlighters);
    const Objects nuts{sim->quenchRingNuts1, sim->quenchRingNuts2, sim->quenchRingNuts3,
                       sim->quenchRingNuts4, sim->quenchRingNuts5, sim->quenchRingNuts6,
                       sim->quenchRingNuts7, sim->quenchRingNuts8};
    co_await Fasten(nuts, sim->M5QuenchNutsObjHighlighters);

    co_await VoiceOver(clips().Bathtub_Quench_VO8);
    co_await Wait(1000);
    CompleteInternalStep();
}

// The groups are shown first, as the fasteners inside could not be seen otherwise. Home is the
// local origin of each group, reached in 1 s. One call takes about 4 s: 1.5 s to appear, 1.5 s of
// pulsing and 1 s for the slide.
Task M5_S1_Setting_Quench_Ring::Fasten(Objects groups, Objects fasteners) {
    Show(groups);
    co_await Present(fasteners);
    for (const Ref<Object>& group : groups) Animate(MoveLocalTo(group, vec3(0), 1));
    co_await Wait(1000);
}

}  // namespace

REGISTER_TYPE(M5_S1_Setting_Quench_Ring);

}  // namespace varnel
