#pragma once

#include <memory>

#include "engine/context/sim_script.h"
#include "engine/internal_steps_handler.h"
#include "runtime/core/clock.h"

namespace varnel {

/// One step of a training module. It is made with its scene's `StepManager` and ends with it, along
/// with all that it has left waiting; the end of the step itself cancels nothing.
class StepScriptBase : public Owner, public virtual Configurable {
public:
    /// Raised just before any step enters an internal step, with that one's index.
    static inline Event<const StepScriptBase&, int> InternalStepEntered;

    virtual void Init(SimScript* sim, int index);
    virtual void StartStep() { OnEnter(); }
    /// Not virtual, since several steps have an internal step of this name.
    void EndStep();
    virtual void OnEnter() {}
    virtual void OnExit();
    virtual void Update() {}

    bool initialized() const { return _internalStepHandler != nullptr; }
    bool InLastInternalStep() const { return _internalStepHandler->InLastStep(); }

    int stepindex = 0;
    Event<> StepCompleted;

protected:
    virtual void OnInternalStepEnter(InternalStepsHandler& /*sender*/, EnterStepArgs /*args*/) {}
    virtual void OnInternalStepComplete(InternalStepsHandler& /*sender*/,
                                        CompleteStepArgs /*args*/) {}

    /// Awaited, it waits whole milliseconds.
    static Until Wait(float ms) { return Delay(static_cast<int>(ms) / 1000.0); }
    void CompleteInternalStep() { _internalStepHandler->CompleteInternalStep(); }

    std::unique_ptr<InternalStepsHandler> _internalStepHandler;

private:
    void Announce(InternalStepsHandler& sender, EnterStepArgs args);
};

}  // namespace varnel
