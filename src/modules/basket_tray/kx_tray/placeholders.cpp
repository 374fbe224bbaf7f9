#include "engine/context/varnel_reactor_sim.h"
#include "engine/step_script.h"

namespace varnel {
namespace {

/// Holds the place of a step of the KX tray: it waits two seconds and ends.
class Placeholder : public StepScript<VarnelReactor_Sim> {
    INTERNAL_STEPS(InternalStepOne)
};

Task Placeholder::InternalStepOne() {
    co_await Wait(2000);
    CompleteInternalStep();
}

class KT_Step0 final : public Placeholder {};
class KT_Step1 final : public Placeholder {};
class KT_Step2 final : public Placeholder {};
class KT_Step3 final : public Placeholder {};
class KT_Step4 final : public Placeholder {};
class KT_Step5 final : public Placeholder {};
class KT_Step6 final : public Placeholder {};

}  // namespace

REGISTER_TYPE(KT_Step0);
REGISTER_TYPE(KT_Step1);
REGISTER_TYPE(KT_Step2);
REGISTER_TYPE(KT_Step3);
REGISTER_TYPE(KT_Step4);
REGISTER_TYPE(KT_Step5);
REGISTER_TYPE(KT_Step6);

}  // namespace varnel
