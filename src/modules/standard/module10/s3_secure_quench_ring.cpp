/*
 * Shows two parts, lets PlaceParts see them into the left and right snap zones, and sounds a chime
 * from the completion handler. A second internal step then ends the whole step.
 */
#include "modules/standard/silent_step.h"

namespace varnel {
namespace {

/// The trainee ties the ring to each leg with a U-bolt.
class M10_S3_Secure_Quench_Ring final : public SilentStep {
    INTERNAL_STEPS(SecureQuenchRing, EndStep)

    SnapSlots UBolts() const {
        return {{.zone = sim->M10UboltSnapzoneLeft, .target = sim->M10UboltHighlighterLeft},
                {.zone = sim->M10UboltSnapzoneRight, .target = sim->M10UboltHighlighterRight}};
    }

    // Called for EndStep too, so the test keeps this chime from doubling the one in ChimeAndEnd.
    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::SecureQuenchRing)) Chime();
    }
};

Task M10_S3_Secure_Quench_Ring::SecureQuenchRing() {
    co_await Wait(1000);
    Show({sim->M10UboltInteractableLeft, sim->M10UboltInteractableRight});
    co_await Wait(1000);
    co_await PlaceParts(UBolts());
    CompleteInternalStep();
}

Task M10_S3_Secure_Quench_Ring::EndStep() {
    co_await ChimeAndEnd();
}

}  // namespace

REGISTER_TYPE(M10_S3_Secure_Quench_Ring);

}  // namespace varnel
