/*
 * Runs a list of steps one at a time over a shared context. Every step present is initialised at
 * creation, and the run then begins in `OnStart` or on `SimStarted`. A step's `StepCompleted`
 * leads through `OnStepComplete` to `StartStep` for the next index, until the last one closes the
 * run.
 */
#include "engine/step_manager.h"

namespace varnel {

REGISTER_TYPE(StepManager);

void StepManager::AddStep(std::unique_ptr<StepScriptBase> step) {
    step->stepindex = GetStepCount();
    _steps.push_back(std::move(step));
}

void StepManager::OnCreate() {
    InitSteps();
    _sim->SimCompleted.Add(this, &StepManager::OnSimCompleted);
    if (restsAtEnd)
        StepScriptBase::InternalStepEntered.Add(this, &StepManager::OnInternalStepEntered);
}

void StepManager::OnInternalStepEntered(const StepScriptBase& step, int) {
    // The event is static and shared by all steps, so other steps' entries must be filtered out.
    // Of four steps, only the one at index 3 passes.
    if (&step == currentStep && step.stepindex == GetStepCount() - 1 && step.InLastInternalStep())
        RunDone();
}

void StepManager::InitSteps() {
    for (int i = 0; i < GetStepCount(); ++i) {
        // An empty slot is passed over here, but `StartStep` throws when the run reaches it.
        if (_steps[i]) _steps[i]->Init(_sim.get(), i);
    }
}

void StepManager::OnStart() {
    if (StartAutomatically) {
        StartStep(initialStepindex);
    } else {
        _sim->SimStarted.Add(this, &StepManager::OnSimStart);
    }
}

// A start that comes again, as a repeated press or a call that arrives twice, would begin the run
// afresh on top of the steps that are running.
void StepManager::OnSimStart() {
    if (std::exchange(started_, true))
        return log::Warning("The run has begun already: a further start is ignored");
    StartStep(initialStepindex);
}

void StepManager::OnUpdate() {
    if (currentStep) currentStep->Update();
}

void StepManager::OnDestroy() {
    Stop();
}

void StepManager::Stop() {
    // Makes `OnSimStart` ignore a start that arrives after the stop.
    started_ = true;
    currentStep = nullptr;
    for (const auto& step : _steps) {
        if (step) step->Expire();
    }
}

void StepManager::StartStep(int stepIndex) {
    if (stepIndex < 0 || stepIndex >= GetStepCount() || !_steps[stepIndex]) {
        throw Error("Step {} is out of range or empty, in a list of {}", stepIndex, GetStepCount());
    }
    if (!_steps[stepIndex]->initialized()) throw Error("Step {} was not initialised", stepIndex);
    // Set and subscribed before the step starts, because a step may complete within its own start
    // and `OnStepComplete` reads `currentStep`.
    currentStep = _steps[stepIndex].get();
    currentStep->StepCompleted.Add(this, &StepManager::OnStepComplete);
    currentStep->StartStep();
}

void StepManager::OnStepComplete() {
    if (!currentStep) return;
    if (currentStep->stepindex < GetStepCount() - 1) {
        // Comes before `StartStep` replaces `currentStep`; a repeated completion of the old step
        // would otherwise advance the run again.
        currentStep->StepCompleted.Remove(this, &StepManager::OnStepComplete);
        StartStep(currentStep->stepindex + 1);
        return;
    }
    _sim->SimCompleted();
    currentStep = nullptr;
    log::Info("All Steps Completed");
    RunDone();
}

}  // namespace varnel
