#include "engine/recipes.h"
#include "engine/samples/demo_sim.h"

namespace varnel {
namespace {

/// The smallest useful step: it pulses a part for as long as a clip speaks of it.
class WelcomeStep final : public StepScript<DemoSim, Recipes> {
    INTERNAL_STEPS(Welcome)

    ModuleStyle Style() const override { return {}; }

    FIELD(Clip, clip);
    FIELD(Ref<ObjectHighlighter>, part);
};

Task WelcomeStep::Welcome() {
    Pulse(part);
    co_await VoiceOver(clip);
    StopPulse(part);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(WelcomeStep);

}  // namespace varnel
