#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/core/event.h"
#include "runtime/xr/scripted_headset.h"

namespace varnel::walkthrough {

/// Listens to a run: writes its trace, takes its pictures, and notes what has gone wrong.
class Recorder : public Owner {
public:
    /// An empty path switches that output off. The runtime must outlive it.
    Recorder(ScriptedHeadset& headset, const std::filesystem::path& trace,
             std::filesystem::path shots);

    /// Saves what the trainee sees, or what is seen from `eye`, under the next number.
    void Shoot(const std::string& name, std::optional<Pose> eye = {});
    /// Raised with the name of each picture as it is due, also when none are saved, so that a test
    /// can judge the moment that it shows.
    Event<const std::string&> Shooting;

    /// The errors logged and, in our own content, the clips missed so far.
    const std::vector<std::string>& faults() const { return faults_; }
    /// When the last clip that was started ends, or ended.
    double soundsUntil() const { return soundsUntil_; }
    int clipsStarted() const { return clipsStarted_; }
    /// How often "All Steps Completed" has been logged.
    int completions() const { return completions_; }

private:
    void Hear(log::Level level, std::string_view text);
    template <class Fields>
    void Trace(const char* event, const Fields& fields);

    ScriptedHeadset& headset_;
    std::ofstream trace_;
    std::filesystem::path shots_;
    std::vector<std::string> faults_;
    double soundsUntil_ = 0;
    int shotCount_ = 0;
    int clipsStarted_ = 0;
    int completions_ = 0;
    log::Tap tap_;
};

}  // namespace varnel::walkthrough
