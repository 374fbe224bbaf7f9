/*
 * Builds the beam frame in six internal steps, the first two by hand and the other four by
 * animation. The manual ones wait in PlaceParts, and their zones are closed by the completion
 * handler. The automatic ones start a movement with BringIn, which does not wait for it, and so
 * need a pause of their own before they complete.
 */
#include "modules/standard/silent_step.h"

namespace varnel {
namespace {

// Seats along Y, handed to BringIn as the end of the movement. They lie very close together: the
// secondary plates end 0.001 below the main ones, and the tape ends 0.006 above the main ones
// (17.223 - 17.217).
constexpr float kMainClosingPlateHeight = 17.217F;
constexpr float kSecondaryClosingPlateHeight = 17.216F;
constexpr float kTapeHeight = 17.223F;

/// The trainee sets the main beams and two secondary beams; the rest of the frame is placed for
/// them.
class M9_S1_Installation_Main_and_SecondaryBeams final : public SilentStep {
    INTERNAL_STEPS(MainBeamInstallation, SecondaryMainBeamInstallation, AutoPlacedSecondaryBeams,
                   AutoPlacedClosingPlatesMainBeam, AutoPlacedClosingPlatesSecondaryBeam,
                   AutoPlacedTapeGasket)

    SnapSlots MainBeams() const {
        return {{.zone = sim->MainBeamLeftMod9snapzone,
                 .target = sim->MainBeamLeftMod9Highlighter,
                 .part = sim->MainBeamLeftMod9},
                {.zone = sim->MainBeamRightMod9Snapzone,
                 .target = sim->MainBeamRightMod9Highlighter,
                 .part = sim->MainBeamRightMod9}};
    }

    SnapSlots SecondaryBeams() const {
        return {{.zone = sim->SecondaryBeamLeftSnapzone,
                 .target = sim->SecondaryBeamLeftHighlighter,
                 .part = sim->SecondaryBeamLeft},
                {.zone = sim->SecondaryBeamRightSnapzone,
                 .target = sim->SecondaryBeamRightHighlighter,
                 .part = sim->SecondaryBeamRight}};
    }

    // PlaceParts opens the zones but neither closes them nor chimes, so both are done here once a
    // manual step completes. The slots are built anew from the same fields, and thus name the same
    // zones that were opened. The closing plates have no branch and end without a chime, while the
    // tape sounds its own.
    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::MainBeamInstallation)) FinishPlacing(MainBeams());
        if (Is(args, InternalStep::SecondaryMainBeamInstallation)) FinishPlacing(SecondaryBeams());
        if (Is(args, InternalStep::AutoPlacedSecondaryBeams)) Chime();
    }
};

Task M9_S1_Installation_Main_and_SecondaryBeams::MainBeamInstallation() {
    Show({sim->MainBeamLeftMod9, sim->MainBeamRightMod9});
    co_await PlaceParts(MainBeams());
    CompleteInternalStep();
}

Task M9_S1_Installation_Main_and_SecondaryBeams::SecondaryMainBeamInstallation() {
    Show({sim->SecondaryBeamLeft, sim->SecondaryBeamRight});
    co_await Wait(1000);
    co_await PlaceParts(SecondaryBeams());
    CompleteInternalStep();
}

Task M9_S1_Installation_Main_and_SecondaryBeams::AutoPlacedSecondaryBeams() {
    BringIn(sim->AutoPlacedSecondaryBeams, Y, 0);
    // The travel takes 2 seconds, so this pause of 3000 leaves the beams at rest for about one
    // second before the chime. A pause below 2000 would complete the step while they still move.
    co_await Wait(3000);
    CompleteInternalStep();
}

Task M9_S1_Installation_Main_and_SecondaryBeams::AutoPlacedClosingPlatesMainBeam() {
    co_await Wait(1000);
    BringIn(sim->AutoPlacedClosingPlatesMainBeam, Y, kMainClosingPlateHeight);
    co_await Wait(3000);
    CompleteInternalStep();
}

Task M9_S1_Installation_Main_and_SecondaryBeams::AutoPlacedClosingPlatesSecondaryBeam() {
    BringIn(sim->AutoPlacedClosingPlateSecondaryBeam, Y, kSecondaryClosingPlateHeight);
    co_await Wait(3000);
    CompleteInternalStep();
}

Task M9_S1_Installation_Main_and_SecondaryBeams::AutoPlacedTapeGasket() {
    BringIn(sim->AutoPlacedTapeGasket, Y, kTapeHeight);
    co_await ChimeAfter(2000);
    // With the 2000 before the chime this makes 3000, the same time that the other automatic steps
    // give their parts.
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M9_S1_Installation_Main_and_SecondaryBeams);

}  // namespace varnel
