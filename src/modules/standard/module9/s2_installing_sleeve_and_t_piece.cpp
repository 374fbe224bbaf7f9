/*
 * Fits the sleeve, its bolted joints, the T-piece and its keys, in that order. Manual and
 * automatic internal steps are mixed: the manual ones wait in PlaceParts and are finished by the
 * completion handler, while the automatic ones start BringIn and sound their own chime. OnEnter
 * moves the trainee to the place where the work is done.
 */
#include "modules/standard/silent_step.h"

namespace varnel {
namespace {

/// Where the studs of a bolted joint and the nuts at their two ends sit, along the studs' axis.
struct Joint {
    float low;
    float middle;
    float high;
};
// The saddle joint is used along Y and the nozzle joint along X, so their values cannot be
// compared with each other. In both, the ends lie a little over 0.06 from the middle: 17.1284 -
// 17.0661 = 0.0623 for the lower end of the saddle.
constexpr Joint kSaddleJoint{17.0661F, 17.1284F, 17.1942F};
constexpr Joint kNozzleJoint{1.3795F, 1.4416F, 1.5068F};

/// The trainee fits the thermal sleeve to the quench nozzle, and keys the T-piece onto it.
class M9_S2_Installation_ThermalSleeve_and_TPiece final : public SilentStep {
    INTERNAL_STEPS(InstallingtermalSleeve, AutoPlacedBolts, AutoPlacedNuts, TPieceInstallation,
                   SKInstallation, AutoPlacedSK)

    SnapSlots Sleeve() const {
        return {{.zone = sim->TermalSleeveSnapzone,
                 .target = sim->ThermalSleeveHighlighter,
                 .part = sim->TermalSleeve}};
    }

    SnapSlots TPiece() const {
        return {
            {.zone = sim->TpieceSnapzone, .target = sim->TpieceHighlighter, .part = sim->TPiece}};
    }

    SnapSlots Keys() const {
        // These slots name no part, unlike those of the sleeve and the T-piece; the keys are shown
        // through separate interactable fields in SKInstallation.
        return {{.zone = sim->SKLeftTieceSnapzone, .target = sim->SKLeftTpieceHighlighter},
                {.zone = sim->SKRightTpieceSnapzone, .target = sim->SKRightTpieceHighlighter}};
    }

    void OnEnter() override {
        SilentStep::OnEnter();
        Teleport(sim->InteractionForTSleeveAndTpiece);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::InstallingtermalSleeve)) FinishPlacing(Sleeve());
        if (Is(args, InternalStep::TPieceInstallation)) FinishPlacing(TPiece());
        if (Is(args, InternalStep::SKInstallation)) FinishPlacing(Keys());
    }
};

Task M9_S2_Installation_ThermalSleeve_and_TPiece::InstallingtermalSleeve() {
    Show(sim->TermalSleeve);
    co_await PlaceParts(Sleeve());
    CompleteInternalStep();
}

Task M9_S2_Installation_ThermalSleeve_and_TPiece::AutoPlacedBolts() {
    // The AutoPlacedNuts objects go to the middle values, where Joint puts the studs. The objects
    // named for bolts take the low and high ends in the next internal step, so the names do not
    // tell which value belongs to which object.
    BringIn(sim->AutoPlacedNuts1, Y, kSaddleJoint.middle);
    BringIn(sim->AutoPlacedNuts2, X, kNozzleJoint.middle);
    co_await ChimeAfter(2000);
    CompleteInternalStep();
}

Task M9_S2_Installation_ThermalSleeve_and_TPiece::AutoPlacedNuts() {
    BringIn(sim->AutoplacedBolts1, Y, kSaddleJoint.high);
    BringIn(sim->AutoPlacedBolts2, Y, kSaddleJoint.low);
    BringIn(sim->AutoPlacedBolts3, X, kNozzleJoint.low);
    BringIn(sim->AutoPlacedBolts4, X, kNozzleJoint.high);
    // The four movements start together and each lasts 2 seconds, so one wait of 2000 covers them
    // all.
    co_await ChimeAfter(2000);
    CompleteInternalStep();
}

Task M9_S2_Installation_ThermalSleeve_and_TPiece::TPieceInstallation() {
    co_await Wait(1000);
    Show(sim->TPiece);
    co_await PlaceParts(TPiece());
    CompleteInternalStep();
}

Task M9_S2_Installation_ThermalSleeve_and_TPiece::SKInstallation() {
    co_await Wait(1000);
    Show({sim->SKLeftTPieceInteractable, sim->SKRightTPieceInteractable});
    co_await PlaceParts(Keys());
    CompleteInternalStep();
}

// The keys travel during the next step's opening pause.
Task M9_S2_Installation_ThermalSleeve_and_TPiece::AutoPlacedSK() {
    BringIn(sim->AutoPlacedSKTpiece, Y, 0);
    Chime();
    CompleteInternalStep();
    // Nothing is awaited here, and this statement is what makes the function a coroutine. Without
    // it the body would be that of a plain function that returns no Task.
    co_return;
}

}  // namespace

REGISTER_TYPE(M9_S2_Installation_ThermalSleeve_and_TPiece);

}  // namespace varnel
