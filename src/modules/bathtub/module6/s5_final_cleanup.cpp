#include "modules/bathtub/module6/module6_step.h"

namespace varnel {
namespace {

/// The trainee wipes round the passage. The module rests in the last internal step until they
/// leave.
class M6_S5_Final_Cleanup final : public Module6Step {
    INTERNAL_STEPS(ClothGrab, Cleaning, PersistentMenu)
};

Task M6_S5_Final_Cleanup::ClothGrab() {
    co_await VoiceOver(clips().Bathtub_CSG_VO28);
    SpawnAnimation(sim->cleaningCloth2);
    co_await TakeCloth(sim->cleaningCloth2, clips().Bathtub_CSG_VO29);
    CompleteInternalStep();
}

Task M6_S5_Final_Cleanup::Cleaning() {
    co_await Clean(sim->M6DirtHighligters2, sim->cleaningCloth2, sim->dirtHandler2,
                   sim->progressCircle2);
    CompleteInternalStep();
}

Task M6_S5_Final_Cleanup::PersistentMenu() {
    co_await Wait(2000);
    co_await VoiceOver(clips().Bathtub_CSG_VO30);
    co_await VoiceOver(clips().Bathtub_CSG_VO31);
}

}  // namespace

REGISTER_TYPE(M6_S5_Final_Cleanup);

}  // namespace varnel
