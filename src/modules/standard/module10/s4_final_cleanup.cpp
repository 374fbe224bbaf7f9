#include "modules/standard/silent_step.h"

namespace varnel {
namespace {

/// The trainee wipes the tray. The module then rests until they leave through the menu.
class M10_S4_Final_Cleanup final : public SilentStep {
    INTERNAL_STEPS(ClothGrab, Cleaning, PersistentMenu)

    void OnEnter() override {
        SilentStep::OnEnter();
        Teleport(sim->M10QuenchRingClean);
    }
};

Task M10_S4_Final_Cleanup::ClothGrab() {
    co_await TakeCloth();
}

Task M10_S4_Final_Cleanup::Cleaning() {
    co_await WipeTray(sim->M10Dirt);
}

Task M10_S4_Final_Cleanup::PersistentMenu() {
    co_await Wait(2000);
}

}  // namespace

REGISTER_TYPE(M10_S4_Final_Cleanup);

}  // namespace varnel
