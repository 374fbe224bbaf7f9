#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runtime/core/service.h"
#include "runtime/core/task.h"

namespace varnel {

/// The length of a physics step, in seconds.
inline constexpr float kFixedStep = 0.02F;

/// The simulation's time, which is handed in frame by frame, and the tasks that wait for it.
class Clock : public Service<Clock> {
public:
    /// Seconds since the start.
    double now() const { return now_; }
    /// The length of the current frame, in seconds.
    float frameTime() const { return frameTime_; }

    void BeginFrame(float seconds);
    /// Resumes the tasks whose time has come, earliest first.
    void ResumeDue();

private:
    friend class Until;

    struct Sleeper {
        uint64_t since;
        std::weak_ptr<TaskState> task;
    };

    double now_ = 0;
    float frameTime_ = 0;
    uint64_t frame_ = 0;
    std::multimap<double, Sleeper> sleepers_;
};

inline double Now() {
    return Clock::Get().now();
}
inline float FrameTime() {
    return Clock::Get().frameTime();
}

/// Awaited, it resumes in the first later frame at which the clock has reached the given time.
class Until : public std::suspend_always {
public:
    explicit Until(double time) : time_(time) {}
    void await_suspend(Task::Frame frame) const;

private:
    double time_;
};

inline Until Delay(double seconds) {
    return Until(Now() + seconds);
}
inline Until NextFrame() {
    return Delay(0);
}

}  // namespace varnel
