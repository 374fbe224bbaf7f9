/*
 * Connects a step to its internal steps' handler: `Init` subscribes to the handler's events, and
 * `OnExit` undoes that. When the handler reports all internal steps complete, `EndStep` runs.
 */
#include "engine/step_script_base.h"

namespace varnel {

void StepScriptBase::Init(SimScript*, int index) {
    stepindex = index;
    _internalStepHandler = std::make_unique<InternalStepsHandler>();
    _internalStepHandler->EnterStepEvent.Add(this, &StepScriptBase::Announce);
    _internalStepHandler->CompleteStepEvent.Add(this, &StepScriptBase::OnInternalStepComplete);
    _internalStepHandler->AllInternalStepsCompleteEvent.Add(this, &StepScriptBase::EndStep);
}

void StepScriptBase::EndStep() {
    // Exits before raising `StepCompleted`, whose listener may start the next step at once. An
    // override of `OnExit` must call the base to unsubscribe.
    OnExit();
    log::Info("StepComplete");
    StepCompleted();
}

void StepScriptBase::OnExit() {
    _internalStepHandler->EnterStepEvent.Remove(this, &StepScriptBase::Announce);
    _internalStepHandler->CompleteStepEvent.Remove(this, &StepScriptBase::OnInternalStepComplete);
    _internalStepHandler->AllInternalStepsCompleteEvent.Remove(this, &StepScriptBase::EndStep);
}

void StepScriptBase::Announce(InternalStepsHandler& sender, EnterStepArgs args) {
    InternalStepEntered(*this, args.EnteredStepIndex);
    OnInternalStepEnter(sender, args);
}

}  // namespace varnel
