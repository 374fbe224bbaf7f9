#include "runtime/core/task.h"

#include <utility>

#include "runtime/core/log.h"

namespace varnel {

TaskState::~TaskState() {
    if (error_) log::Guarded([this] { std::rethrow_exception(error_); });
}

void TaskState::Resume() {
    if (ended_ || running_) return;
    running_ = true;
    frame_.resume();
}

void TaskState::Cancel() {
    if (std::exchange(ended_, true)) return;
    const auto keep = shared_from_this();
    if (const auto awaited = awaited_.lock()) awaited->Cancel();
    // A task that is on the call stack is unwound when it reaches its next wait.
    if (!running_) frame_.destroy();
}

void Task::promise_type::Adopt(const Owner& owner) {
    state_->frame_ = Frame::from_promise(*this);
    state_->owner_ = owner.life();
    state_->ended_ = !owner.life()->alive;
    owner.life()->tasks.push_back(state_);
}

Task::promise_type::~promise_type() {
    std::erase(state_->owner_->tasks, state_);
}

std::shared_ptr<TaskState> Task::promise_type::Suspend() {
    auto state = state_;
    state->running_ = false;
    state->waited_ = true;
    if (state->ended_) state->frame_.destroy();
    return state;
}

void Task::promise_type::Finish::await_suspend(Frame frame) const noexcept {
    const auto state = frame.promise().state_;
    const bool cancelled = std::exchange(state->ended_, true);
    frame.destroy();
    if (const auto waiter = state->waiter_.lock(); waiter && !cancelled) waiter->Resume();
    // A handle that is kept to cancel the task later must not hold its error back.
    if (state->waited_ && state->error_) {
        log::Guarded([&] { std::rethrow_exception(std::exchange(state->error_, nullptr)); });
    }
}

void Task::Cancel() const {
    if (state_) state_->Cancel();
}

void Task::await_suspend(Frame waiter) const {
    // This handle lives in the waiter's frame, which suspending may destroy.
    const auto awaited = state_;
    const auto waiting = waiter.promise().Suspend();
    awaited->waiter_ = waiting;
    waiting->awaited_ = awaited;
    if (waiting->ended_) awaited->Cancel();
}

void Task::await_resume() const {
    if (state_ && state_->error_) std::rethrow_exception(std::exchange(state_->error_, nullptr));
}

}  // namespace varnel
