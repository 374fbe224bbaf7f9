#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "runtime/core/owner.h"

namespace varnel {

/// One run of a coroutine, shared by its owner, its `Task` handles and whatever it waits for.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    /// Logs the task's error, unless a waiting task has taken it over.
    ~TaskState();

    /// Goes on from the current wait. Does nothing when the task has ended meanwhile.
    void Resume();
    void Cancel();
    bool ended() const { return ended_; }
    const std::shared_ptr<Life>& owner() const { return owner_; }

private:
    friend class Task;

    std::coroutine_handle<> frame_;
    std::shared_ptr<Life> owner_;
    std::weak_ptr<TaskState> waiter_;
    std::weak_ptr<TaskState> awaited_;
    std::exception_ptr error_;
    bool running_ = true;
    bool waited_ = false;
    bool ended_ = false;
};

/// A coroutine that runs at once up to its first wait, and at the latest ends with its owner: the
/// object whose method it is, or the first argument of a free function. An error passes to the task
/// that awaits it, or else is logged. Dropping the handle leaves the task running.
///
/// Arguments that are used after a wait must be taken by value. GCC 12 mishandles braced lists and
/// capturing lambdas inside a `co_await` expression: give them a name on the line before.
class Task {
public:
    class promise_type {
    public:
        template <class First, class... Rest>
        explicit promise_type(First&& owner, Rest&&...) {
            Adopt(owner);
        }
        ~promise_type();

        Task get_return_object() { return Task(state_); }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        auto final_suspend() const noexcept { return Finish{}; }
        void return_void() const {}
        void unhandled_exception() { state_->error_ = std::current_exception(); }

        /// For awaiters: marks the task as waiting and gives the state that resumes it.
        std::shared_ptr<TaskState> Suspend();

    private:
        struct Finish : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> frame) const noexcept;
        };

        void Adopt(const Owner& owner);

        std::shared_ptr<TaskState> state_ = std::make_shared<TaskState>();
    };
    using Frame = std::coroutine_handle<promise_type>;

    Task() = default;

    bool running() const { return state_ && !state_->ended(); }
    /// Ends the task, and the one it awaits, where it waits.
    void Cancel() const;

    bool await_ready() const { return !running(); }
    void await_suspend(Frame waiter) const;
    void await_resume() const;

private:
    explicit Task(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

    std::shared_ptr<TaskState> state_;
};

}  // namespace varnel
