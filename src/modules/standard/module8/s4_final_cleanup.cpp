#include "modules/standard/module8/module8_step.h"

namespace varnel {
namespace {

/// The trainee takes the cloth and wipes the finished tray.
class M8_S4_Final_Cleanup final : public Module8Step {
    INTERNAL_STEPS(ClothGrab, Cleaning, PersistentMenu)
};

Task M8_S4_Final_Cleanup::ClothGrab() {
    co_await TakeCloth();
}

Task M8_S4_Final_Cleanup::Cleaning() {
    co_await WipeTray(sim->M8Dirt);
}

// The module rests here until the user leaves through the menu.
Task M8_S4_Final_Cleanup::PersistentMenu() {
    co_return;
}

}  // namespace

REGISTER_TYPE(M8_S4_Final_Cleanup);

}  // namespace varnel
