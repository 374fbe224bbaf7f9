#pragma once

#include <vector>

#include "runtime/core/event.h"

namespace varnel {

/// Walks the internal steps of one step.
class InternalStepsHandler {
public:
    /// Tells which internal step has been entered.
    struct EnterStepArgs {
        const int EnteredStepIndex;
        const int PreviousStepIndex;
    };
    /// Tells which internal step has been completed.
    struct CompleteStepArgs {
        const int CompletedStepIndex;
    };

    Event<InternalStepsHandler&, EnterStepArgs> EnterStepEvent;
    Event<InternalStepsHandler&, CompleteStepArgs> CompleteStepEvent;
    Event<> AllInternalStepsCompleteEvent;

    /// Enters the first of the values at once. The last, `None`, marks the end and is never
    /// entered.
    void Initialize(std::vector<int> enumValues);
    /// Completes the internal step that runs, and enters the next one within the call.
    void CompleteInternalStep();

    /// Whether the one that runs is the step's last.
    bool InLastStep() const { return currentStep + 2 == std::ssize(_enumValues); }

private:
    void StartNextStep();

    std::vector<int> _enumValues;
    int currentStep = 0;
    int previousStep = 0;
};

using EnterStepArgs = InternalStepsHandler::EnterStepArgs;
using CompleteStepArgs = InternalStepsHandler::CompleteStepArgs;

}  // namespace varnel
