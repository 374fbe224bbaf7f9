#include "modules/standard/silent_step.h"

namespace varnel {
namespace {

/// A pause in the place of the clean-up, which module 10 does on this tray.
class M9_S6_FinalCleanup final : public SilentStep {
    INTERNAL_STEPS(InternalStepOne)
};

Task M9_S6_FinalCleanup::InternalStepOne() {
    co_await Wait(2000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M9_S6_FinalCleanup);

}  // namespace varnel
