#include "modules/standard/module11/module11_step.h"

namespace varnel {
namespace {

/// Tells how the grid is left, and closes the module.
class M11_S5_Final_Cleanup final : public Module11Step {
    INTERNAL_STEPS(final_cleanup, outro)
};

Task M11_S5_Final_Cleanup::final_cleanup() {
    co_await VoiceOver(clips().Standard_CSG_VO23);
    co_await VoiceOverAndPause(clips().Standard_CSG_VO24);
    co_await VoiceOver(clips().Standard_CSG_VO25);
    CompleteInternalStep();
}

Task M11_S5_Final_Cleanup::outro() {
    co_await VoiceOver(clips().Standard_CSG_VO26);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M11_S5_Final_Cleanup);

}  // namespace varnel
