/*
 * Counts an index through the list of values, raising an enter event for each but the last and a
 * completion event at the end.
 */
#include "engine/internal_steps_handler.h"

namespace varnel {

void InternalStepsHandler::Initialize(std::vector<int> enumValues) {
    _enumValues = std::move(enumValues);
    if (_enumValues.empty() || _enumValues == std::vector{-1}) return;
    currentStep = previousStep = -1;
    StartNextStep();
}

void InternalStepsHandler::CompleteInternalStep() {
    CompleteStepEvent(*this, {currentStep});
    StartNextStep();
}

void InternalStepsHandler::StartNextStep() {
    previousStep = currentStep++;
    // With three values, indices 0 and 1 are entered, and index 2 ends the walk.
    if (currentStep < std::ssize(_enumValues) - 1) {
        EnterStepEvent(*this, {currentStep, previousStep});
    } else {
        log::Info("AllInternalstepcomplete");
        AllInternalStepsCompleteEvent();
    }
}

}  // namespace varnel
