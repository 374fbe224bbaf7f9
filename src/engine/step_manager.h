#pragma once

#include <memory>
#include <vector>

#include "engine/step_script_base.h"

namespace varnel {

/// Runs a module's steps, one after the other.
class StepManager : public Component {
public:
    /// Otherwise it waits for the context's `SimStarted`.
    FIELD(bool, StartAutomatically, true);
    FIELD(Ref<SimScript>, _sim);
    FIELD(int, initialStepindex, 0);
    FIELD(std::vector<std::unique_ptr<StepScriptBase>>, _steps);
    /// Whether the run stays in the last internal step of its last step until the user leaves,
    /// rather than ending.
    FIELD(bool, restsAtEnd, false);

    /// Raised once the run has ended, or has come to the internal step where it rests.
    Event<> RunDone;

    /// Null before the start and after the last step.
    StepScriptBase* currentStep = nullptr;

    int GetStepCount() const { return static_cast<int>(_steps.size()); }
    /// Appends a step without initialising it.
    void AddStep(std::unique_ptr<StepScriptBase> step);
    /// Ends every step where it stands, for a participant who looks on at somebody else's run.
    void Stop();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void InitSteps();
    void OnSimStart();
    void OnSimCompleted() { _sim->SimCompleted.Remove(this, &StepManager::OnSimCompleted); }
    void StartStep(int stepIndex);
    void OnStepComplete();
    void OnInternalStepEntered(const StepScriptBase& step, int index);

    bool started_ = false;
};

}  // namespace varnel
