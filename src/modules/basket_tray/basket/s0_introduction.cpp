/*
 * Opens the module: it fills the panel, moves the user to a starting place, plays the introduction
 * and completes its single internal step. The panel is set before `BasketStep::OnEnter()` is
 * called.
 */
#include "modules/basket_tray/basket/basket_step.h"

namespace varnel {
namespace {

/// Takes everybody to their place, and tells what the module is about.
class BB_Step0 final : public BasketStep {
    INTERNAL_STEPS(InternalStepOne)

    void OnEnter() override {
        log::Info("step0");
        panel().SetModule("BottomBasket", "The basket keeps the catalyst out of the outlet.");
        panel().SetStep(0, "Listen to the introduction.");
        BasketStep::OnEnter();
    }
};

Task BB_Step0::InternalStepOne() {
    log::Info("step0-a");
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionTwo->pose());
    // `Leads()` is false outside a session as well, so a user alone starts at the trainee's place.
    Teleporter((Leads() ? sim->BB_TrainerPos1 : sim->BB_TraineePos1)->position());
    co_await Wait(1000);
    Hide({sim->BB_TraineePos1, sim->BB_TrainerPos1});
    co_await VoiceOver(clips().BB_1);
    Chime();
    CompleteInternalStep();
    log::Info("step0 end");
}

}  // namespace

REGISTER_TYPE(BB_Step0);

}  // namespace varnel
