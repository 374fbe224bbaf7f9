/*
 * Runs a demonstration without input. Lay is awaited for one rope and seat after another, then a
 * clip with a chime on either side ends the step.
 */
#include "modules/standard/module14/module14_step.h"

namespace varnel {
namespace {

constexpr float kGasketHeight = 26.625F;

/// Shows three rope gaskets being laid on the flange face, one after another.
class M14_S3_Gasket_Flange_Face final : public Module14Step {
    INTERNAL_STEPS(RopeGasket)

    Task Lay(Ref<ObjectHighlighter> rope, Ref<ObjectHighlighter> seat);
};

Task M14_S3_Gasket_Flange_Face::RopeGasket() {
    co_await VoiceOver(clips().Top_Inlet_Device_VO12);
    co_await Lay(sim->GasketObjHighligter1, sim->GasketHighligter1);
    co_await Wait(500);
    co_await Lay(sim->GasketObjHighligter2, sim->GasketHighligter2);
    co_await Wait(500);
    co_await Lay(sim->GasketObjHighligter3, sim->GasketHighligter3);
    co_await Wait(1500);
    co_await ChimeAndPause();
    co_await VoiceOver(clips().Top_Inlet_Device_VO13);
    co_await Wait(1000);
    co_await ChimeAndPause();
    CompleteInternalStep();
}

// The move takes 1.5 seconds, but Lay returns one second into it, with the seat already hidden.
// The wait after each call in RopeGasket, 500 ms or more, covers the half second that is left.
Task M14_S3_Gasket_Flange_Face::Lay(Ref<ObjectHighlighter> rope, Ref<ObjectHighlighter> seat) {
    PopIn(rope);
    co_await Wait(1500);
    Pulse(rope);
    PlayBlink();
    co_await Wait(1500);
    StopPulse(rope);
    ShowAndPulse(seat);
    Animate(MoveTo(rope, Y, kGasketHeight, 1.5F));
    co_await Wait(1000);
    Hide(seat);
}

}  // namespace

REGISTER_TYPE(M14_S3_Gasket_Flange_Face);

}  // namespace varnel
