#include "modules/standard/silent_step.h"

namespace varnel {
namespace {

/// A pause in the place of closing the manway, in which the trainee stands.
class M9_S5_Installing_QuenchManway final : public SilentStep {
    INTERNAL_STEPS(InternalStepOne)
};

Task M9_S5_Installing_QuenchManway::InternalStepOne() {
    co_await Wait(2000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M9_S5_Installing_QuenchManway);

}  // namespace varnel
