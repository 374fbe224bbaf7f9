#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/core/log.h"
#include "runtime/core/task.h"

namespace varnel {

/// Names one registration of a handler, so that it can be taken back.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> removed) : removed_(std::move(removed)) {}

    /// The handler is left out from the next raise on.
    void Remove() const {
        if (const auto removed = removed_.lock()) *removed = true;
    }

private:
    std::weak_ptr<bool> removed_;
};

/// What removing a method does when it has been added more than once.
enum class Removal { Last, Every };

/// Calls its handlers in the order in which they were added. Additions and removals made during a
/// raise count from the next one. A handler goes with its owner, may leave out the arguments, and
/// fails alone. `co_await event` resumes inside the next raise.
template <Removal kRemoval, class... Args>
class BasicEvent {
public:
    BasicEvent() = default;
    BasicEvent(const BasicEvent&) = delete;
    BasicEvent& operator=(const BasicEvent&) = delete;

    /// `handler` is a method of `owner`, or any other callable.
    template <class O, class Handler>
    Subscription Add(O* owner, Handler handler) {
        return Insert(owner->life(), Callable(owner, handler), Identity(handler), false);
    }

    /// Adds a handler that is removed just before its first call.
    template <class O, class Handler>
    Subscription Once(O* owner, Handler handler) {
        return Insert(owner->life(), Callable(owner, handler), Identity(handler), true);
    }

    template <class O, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(O* owner, Method method) {
        for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot) {
            const Method* added = std::any_cast<Method>(&(*slot)->method);
            if ((*slot)->gone() || (*slot)->owner != owner->life()) continue;
            if (!added || *added != method) continue;
            (*slot)->removed = true;
            if (kRemoval == Removal::Last) return;
        }
    }

    void operator()(Args... args) {
        Purge();
        for (const auto& slot : std::vector(slots_)) {
            if (!slot->owner->alive) continue;
            if (slot->once && std::exchange(slot->removed, true)) continue;
            log::Guarded([&] { slot->call(args...); });
        }
    }

    bool empty() const { return std::ranges::all_of(slots_, &Slot::gone); }

    auto operator co_await() { return Awaiter(*this); }

private:
    struct Slot {
        std::shared_ptr<Life> owner;
        std::function<void(Args...)> call;
        std::any method;
        bool once = false;
        bool removed = false;

        bool gone() const { return removed || !owner->alive; }
    };

    struct Awaiter : std::suspend_always {
        explicit Awaiter(BasicEvent& awaited) : event(&awaited) {}
        void await_suspend(Task::Frame frame) const {
            BasicEvent& awaited = *event;
            const auto task = frame.promise().Suspend();
            const auto resume = [task](Args...) { task->Resume(); };
            awaited.Insert(task->owner(), resume, {}, true);
        }

        BasicEvent* event;
    };

    template <class O, class Handler>
    static std::function<void(Args...)> Callable(O* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Callable(owner, std::bind_front(handler, owner));
        } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else {
            return [handler](Args...) mutable { handler(); };
        }
    }

    template <class Handler>
    static std::any Identity([[maybe_unused]] const Handler& handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) return handler;
        return {};
    }

    Subscription Insert(std::shared_ptr<Life> owner, std::function<void(Args...)> call,
                        std::any method, bool once) {
        Purge();
        const auto& slot = slots_.emplace_back(std::make_shared<Slot>(
            Slot{std::move(owner), std::move(call), std::move(method), once}));
        return Subscription(std::shared_ptr<bool>(slot, &slot->removed));
    }

    void Purge() {
        std::erase_if(slots_, [](const auto& slot) { return slot->gone(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

/// A multicast callback: removing a method takes back its last registration.
template <class... Args>
using Event = BasicEvent<Removal::Last, Args...>;

/// A listener list: removing a method takes back all of its registrations.
template <class... Args>
using ListenerList = BasicEvent<Removal::Every, Args...>;

/// Ends inside the first raise of `event` whose arguments pass `test`.
template <class AnyEvent, class Test>
Task RaisedWith(const Owner& owner, AnyEvent& event, Test test) {
    const auto passed = std::make_shared<Event<>>();
    const Subscription listening = event.Add(&owner, [passed, test](auto&&... args) {
        if (!passed->empty() && test(args...)) (*passed)();
    });
    co_await *passed;
    listening.Remove();
}

}  // namespace varnel
