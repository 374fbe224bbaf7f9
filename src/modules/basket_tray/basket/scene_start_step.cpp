#include "modules/basket_tray/basket/basket_step.h"

namespace varnel {
namespace {

/// Shows the safety guidelines until the start button is pressed: in a session, by the trainer.
class SceneStartStep final : public BasketStep {
    INTERNAL_STEPS(InternalStepOne)

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs) override {
        Hide(sim->StartButtonForTrainer);
        Hide(sim->TrainerStartsNote);
    }
};

Task SceneStartStep::InternalStepOne() {
    Show(sim->SafetyGuidelineMenu);
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionOne->pose());
    if (InSession()) {
        sim->StartButtonForTrainer->object().SetActive(Leads());
        sim->TrainerStartsNote->SetActive(!Leads());
    }
    Teleporter((InSession() ? sim->firstPosition : sim->BB_TraineePos1)->position());
    co_await sim->StartButtonForTrainer->ButtonPressed;
    sim->MarkStarted();
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(SceneStartStep);

}  // namespace varnel
