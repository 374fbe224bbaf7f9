/*
 * Drops the beams in, opens the snap zones and counts the beams as they snap. The coroutine
 * placing_beams returns while the zones are still open. It is the snap callback that completes the
 * internal step, and that in turn stops the looping blink.
 */
#include "modules/standard/module11/module11_step.h"

namespace varnel {
namespace {

constexpr float kDropHeight = 0.5F;
constexpr float kDropTime = 1;

/// The trainee sets the grid's main beams on their brackets, in any order.
class M11_S1_Installing_Main_Beams final : public Module11Step {
    INTERNAL_STEPS(placing_beams, outro)

    void DropIn(const Ref<Object>& beam);
    void OnMainBeamSnapped(Object& beam);

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::placing_beams)) StopEffectsLoop();
    }

    size_t snapped_beam_count = 0;
};

Task M11_S1_Installing_Main_Beams::placing_beams() {
    // The end is found by an equality test, which a count left from an earlier run would upset.
    snapped_beam_count = 0;
    for (const Ref<Interactable>& beam : sim->main_beams_interactables) {
        PopIn(beam);
        DropIn(beam);
    }
    co_await Wait(2000);
    for (const Ref<SnapZone>& zone : sim->beam_snapzones) {
        OpenForOnePart(zone, [this](Object& beam) { OnMainBeamSnapped(beam); });
    }
    Pulse(sim->main_beams_interactables);
    Pulse(sim->inner_beam2_snapzone_highlighter);
    LoopBlink();
}

// Reads the resting height before lifting the beam. One that rests at y = 2 starts at 2.5 and
// comes down in a second.
void M11_S1_Installing_Main_Beams::DropIn(const Ref<Object>& beam) {
    const vec3 rest = beam->position();
    beam->SetPosition(rest + kUp * kDropHeight);
    Animate(MoveTo(beam, Y, rest.y, kDropTime));
}

void M11_S1_Installing_Main_Beams::OnMainBeamSnapped(Object& beam) {
    beam.Get<ObjectHighlighter>().StopPulse();
    // `before` leaves out this beam: the second to snap gives 1 and the third 2, which also pick
    // the spawn point.
    const size_t before = snapped_beam_count++;
    if (before == 1) log::Info("Teleport Now!");
    if (before == 1 || before == 2) Teleport(sim->spawn_points.at(before));
    if (snapped_beam_count == sim->main_beams_interactables.size()) CompleteInternalStep();
}

Task M11_S1_Installing_Main_Beams::outro() {
    CompleteInternalStep();
    co_return;
}

}  // namespace

REGISTER_TYPE(M11_S1_Installing_Main_Beams);

}  // namespace varnel
