#include "modules/standard/module8/module8_step.h"

namespace varnel {
namespace {

/// The trainee keys the manway panels, and four more keys are driven in for them.
class M8_S3_Tightening_RV_Panels final : public Module8Step {
    INTERNAL_STEPS(SplitKeyPlace, AutoPlace)

    SnapSlots Keys() const {
        return {{sim->M8SplitKey1Sanpzone, sim->M8SplitKey1Highlighter},
                {sim->M8SplitKey2Sanpzone, sim->M8SplitKey2Highlighter}};
    }

    void OnEnter() override {
        Module8Step::OnEnter();
        for (const Ref<Collider>& collider : sim->M8DisableColliders) collider->SetEnabled(false);
        Teleport(sim->forAcrossRVSplitkeys);
    }
};

Task M8_S3_Tightening_RV_Panels::SplitKeyPlace() {
    co_await Wait(2000);
    Show({sim->M8SplitKey1Interactable, sim->M8SplitKey2Interactable});
    co_await Place(Keys());
}

// Each key has its origin on the vessel's axis once it is home.
Task M8_S3_Tightening_RV_Panels::AutoPlace() {
    BringIn(sim->AutoPlaceSplitkeyLeft, X, 0);
    BringIn(sim->AutoPlaceSplitkeyRight, X, 0);
    BringIn(sim->AutoPlaceSplitkeyForward, Z, 0);
    BringIn(sim->AutoPlaceSplitkeyBackward, Z, 0);
    Chime();
    co_await Wait(4500);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M8_S3_Tightening_RV_Panels);

}  // namespace varnel
