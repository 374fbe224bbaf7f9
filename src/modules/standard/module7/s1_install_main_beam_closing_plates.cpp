/*
 * Has two beams placed by hand, then lowers two more parts by animation. The first internal step
 * ends with its zones and reminder still to be closed, which the completion handler does. The
 * other two grow a part in and pass it to ShowAndLower.
 */
#include "modules/standard/module7/module7_step.h"

namespace varnel {
namespace {

constexpr float kClosingPlateHeight = 16.208F;
constexpr float kClosingPlateWidthScale = 0.93F;

/// The trainee sets the two main beams, and the closing plates and the tape gasket follow.
class M7_S1_Install_MainBeam_ClosingPlates final : public Module7Step {
    INTERNAL_STEPS(MainBeam_Installation, ClosingPlateInstallation, TapeGaketInstallation)

    // The beams are alike, so either fits either seat.
    SnapSlots Beams() const {
        return {{sim->MainBeamRightSnapzone, sim->MainBeamRightHighlighter, sim->MainBeamRightOH},
                {sim->MainBeamLeftSnapZone, sim->MainBeamLeftHighlighter, sim->MainBeamLeftOH}};
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        // The later internal steps open no zones and start no reminder, so they have nothing to
        // close here.
        if (!Is(args, InternalStep::MainBeam_Installation)) return;
        CloseZones(Beams());
        StopReminder();
        // Not awaited, so the chime falls due while the next internal step is in its own opening
        // wait of one second.
        ChimeAfter(1000);
    }
};

Task M7_S1_Install_MainBeam_ClosingPlates::MainBeam_Installation() {
    co_await VoiceOver(clips().Standard_KX_Tray_VO4);
    co_await Wait(1000);
    const Objects beams{sim->MainBeamLeft, sim->MainBeamRight};
    co_await PlacePair(clips().Standard_KX_Tray_VO5, beams, Beams());
    CompleteInternalStep();
}

Task M7_S1_Install_MainBeam_ClosingPlates::ClosingPlateInstallation() {
    co_await Wait(1000);
    co_await VoiceOver(clips().Standard_KX_Tray_VO6);
    // The scale is zero on Z, the axis of growth, while the narrowing to 0.93 is on X.
    GrowIn(sim->AutoPlacedClosingPlates, {kClosingPlateWidthScale, 1, 0}, Z);
    co_await ShowAndLower(sim->AutoPlacedClosingPlates, sim->ClosingPlateMod7StaticHighlighter,
                          kClosingPlateHeight);
    CompleteInternalStep();
}

Task M7_S1_Install_MainBeam_ClosingPlates::TapeGaketInstallation() {
    co_await VoiceOver(clips().Standard_KX_Tray_VO7);
    GrowIn(sim->AutoPlacedTapegasket, {1, 1, 0}, Z);
    // The gasket shares the plates' height, so changing that constant moves both.
    co_await ShowAndLower(sim->AutoPlacedTapegasket, sim->PrecutgasketMod7Highlighter,
                          kClosingPlateHeight);
    // Conclude completes the internal step, so no further call follows.
    co_await Conclude(clips().Standard_KX_Tray_VO8);
}

}  // namespace

REGISTER_TYPE(M7_S1_Install_MainBeam_ClosingPlates);

}  // namespace varnel
