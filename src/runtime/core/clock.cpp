/*
 * Keeps sleeping tasks sorted by the time they wait for and resumes those that `BeginFrame` has
 * brought due. `Until` notes the frame in which a task went to sleep, and `ResumeDue` passes over
 * it for the rest of that frame.
 */
#include "runtime/core/clock.h"

namespace varnel {
namespace {

// Frame times are floats, so fifty steps of 0.02 s fall just short of a second.
constexpr double kRoundingSlack = 1e-5;

}  // namespace

void Clock::BeginFrame(float seconds) {
    frameTime_ = seconds;
    now_ += seconds;
    ++frame_;
}

void Clock::ResumeDue() {
    std::vector<std::weak_ptr<TaskState>> due;
    auto sleeper = sleepers_.begin();
    while (sleeper != sleepers_.end() && sleeper->first <= now_ + kRoundingSlack) {
        // Otherwise a task that awaits `NextFrame`, whose time is already now, could resume in the
        // same frame.
        if (sleeper->second.since == frame_) {
            ++sleeper;
            continue;
        }
        due.push_back(std::move(sleeper->second.task));
        sleeper = sleepers_.erase(sleeper);
    }
    // Resumed only after the walk, as a task may sleep again and so add to `sleepers_`. Tasks that
    // are gone by their turn are left out.
    for (const auto& waiting : due) {
        if (const auto task = waiting.lock()) task->Resume();
    }
}

void Until::await_suspend(Task::Frame frame) const {
    Clock& clock = Clock::Get();
    const double time = time_;
    clock.sleepers_.emplace(time, Clock::Sleeper{clock.frame_, frame.promise().Suspend()});
}

}  // namespace varnel
