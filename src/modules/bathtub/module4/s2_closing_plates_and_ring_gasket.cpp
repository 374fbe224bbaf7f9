/*
 * Shows the closing plates and then the ring gasket being laid, with no action by the trainee.
 * Both steps bring the part in, let Present mark its seat and let Seat move it down. The arrow
 * spans the two steps: the first shows it and the second hides it.
 */
#include "modules/bathtub/module4/module4_step.h"

namespace varnel {
namespace {

constexpr float kPlatesWidth = 0.96F;
constexpr float kPlatesSeatHeight = 9.7617F;
// The gasket ends 0.0049 higher than the plates, which are laid before it.
constexpr float kGasketSeatHeight = 9.7666F;

/// The trainee watches the closing plates and the ring gasket go down onto the KX tray.
class M4_S2_Install_ClosingPlate_And_RingGasket final : public Module4Step {
    INTERNAL_STEPS(AutoPlacedClosingPLates, AutoPlacedRingGasket)

    void OnEnter() override {
        Module4Step::OnEnter();
        Teleport(sim->ToSeeClosingPlateAndGasketLerp);
    }
};

Task M4_S2_Install_ClosingPlate_And_RingGasket::AutoPlacedClosingPLates() {
    Show(sim->Arrow);
    co_await Wait(1000);
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO7);
    const Ref<Object> plates = sim->AutoPlacedClosingPlatesMod4;
    GrowIn(plates, {kPlatesWidth, 1, 0}, Z);
    co_await Present(plates, sim->ClosingPlateStaticHighlighter);
    co_await Wait(1500);
    // Seat takes about 3 s: 2 s for the move and 1 s more before the mark goes.
    co_await Seat(plates, Y, kPlatesSeatHeight, sim->ClosingPlateStaticHighlighter);
    CompleteInternalStep();
}

Task M4_S2_Install_ClosingPlate_And_RingGasket::AutoPlacedRingGasket() {
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO8);
    const Ref<Object> gasket = sim->AutoPlacedRingGasketMod4;
    PopIn(gasket);
    co_await Present(gasket, sim->TapeGasketStaticHighlighter);
    co_await Seat(gasket, Y, kGasketSeatHeight, sim->TapeGasketStaticHighlighter);
    co_await Wait(2000);
    Hide(sim->Arrow);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M4_S2_Install_ClosingPlate_And_RingGasket);

}  // namespace varnel
