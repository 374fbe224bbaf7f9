/*
 * Plays four clips in order and asks nothing of the trainee. Each clip is awaited, so the next one
 * starts after it has ended.
 */
#include "modules/standard/module11/module11_step.h"

namespace varnel {
namespace {

/// Tells how the inner panels are laid.
class M11_S3_Installing_Inner_CSG_Panels final : public Module11Step {
    INTERNAL_STEPS(installing_inner_CSG_panel, outro)
};

Task M11_S3_Installing_Inner_CSG_Panels::installing_inner_CSG_panel() {
    co_await VoiceOver(clips().Standard_CSG_VO11);
    co_await VoiceOver(clips().Standard_CSG_VO12);
    // The pause keeps this clip apart from the one that opens outro.
    co_await VoiceOverAndPause(clips().Standard_CSG_VO13);
    CompleteInternalStep();
}

Task M11_S3_Installing_Inner_CSG_Panels::outro() {
    co_await VoiceOverAndPause(clips().Standard_CSG_VO14);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M11_S3_Installing_Inner_CSG_Panels);

}  // namespace varnel
