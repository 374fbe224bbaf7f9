/*
 * Plays eight clips in order, seven in the first internal step and one in the second, with nothing
 * for the trainee to do.
 */
#include "modules/standard/module11/module11_step.h"

namespace varnel {
namespace {

/// Tells how the grid is sealed.
class M11_S4_Installing_Gaskets final : public Module11Step {
    INTERNAL_STEPS(installing_gaskets, outro)
};

Task M11_S4_Installing_Gaskets::installing_gaskets() {
    co_await VoiceOverAndPause(clips().Standard_CSG_VO15);
    // Leads straight into the next clip, without the one-second pause that follows the others in
    // this internal step.
    co_await VoiceOver(clips().Standard_CSG_VO16);
    co_await VoiceOverAndPause(clips().Standard_CSG_VO17);
    co_await VoiceOverAndPause(clips().Standard_CSG_VO18);
    co_await VoiceOverAndPause(clips().Standard_CSG_VO19);
    co_await VoiceOverAndPause(clips().Standard_CSG_VO20);
    co_await VoiceOverAndPause(clips().Standard_CSG_VO21);
    CompleteInternalStep();
}

Task M11_S4_Installing_Gaskets::outro() {
    co_await VoiceOver(clips().Standard_CSG_VO22);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M11_S4_Installing_Gaskets);

}  // namespace varnel
