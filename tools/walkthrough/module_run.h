#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/simulator.h"
#include "engine/step_manager.h"
#include "walkthrough/recorder.h"
#include "walkthrough/trainee.h"

namespace varnel::walkthrough {

/// What every run plays on.
struct Stage {
    Simulator& simulator;
    ScriptedHeadset& headset;
    Recorder& recorder;
};

/// A trainee's way through a simulation that has just been opened. Whatever goes wrong is an error
/// that names the step and tells what could be seen there.
class ModuleRun : public Owner {
public:
    ModuleRun(Stage stage, Simulation simulation, std::optional<unsigned> clumsySeed, bool shots);

    /// Plays to the module's proper end, and on until the last clip has ended.
    void Finish();
    /// Plays until so many seconds after entering the internal step of this number, counted from 0.
    void PlayInto(size_t internalStep, double seconds);
    void PlayUntil(const std::function<bool()>& done);
    /// Whether the module has come to its proper end, or rests in its last internal step.
    bool AtEnd() const;

    Trainee& trainee() { return trainee_; }
    /// When each internal step so far was entered.
    const std::vector<double>& entryTimes() const { return entryTimes_; }

private:
    void Frame();
    /// Fails once the menu has been away from the user's left for longer than it takes to follow.
    void CheckMenuAtLeft();
    void OnEntered(const StepScriptBase& step, int index);
    Task ShootDemonstration();
    Task ShootAppearances();
    Task ShootVideos();
    void Shoot(const char* moment);
    [[noreturn]] void Fail(const std::string& why);

    Stage stage_;
    Simulation simulation_;
    bool shots_;
    Ref<StepManager> steps_;
    Body body_;
    Trainee trainee_;
    int completionsBefore_;
    double patience_;
    double lastProgress_ = Now();
    std::vector<double> entryTimes_;
    std::string current_ = "start";
    bool waitShot_ = false;
    double menuAwaySince_ = kInfinity;
    Task demonstration_;
    Task appearances_;
    Task videos_;
};

/// Plays a simulation through, then leaves it once during each internal step, and then plays it
/// through again. Nothing may go on sounding or fail after it has been left.
void PlayAndLeave(Stage stage, const Simulation& simulation, std::optional<unsigned> clumsySeed);

}  // namespace varnel::walkthrough
