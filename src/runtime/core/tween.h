#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/owner.h"
#include "runtime/core/service.h"

namespace varnel {

/// One change over time, such as a move. It starts briskly and eases into its end.
struct Motion {
    /// Sets the value for a progress from 0 to 1.
    using Apply = std::function<void(float)>;

    float duration = 0;
    /// Called when the motion's turn comes, so that it starts from the value found then.
    std::function<Apply()> begin;
};

struct TweenState;

/// A handle to a running sequence of motions. Dropping it leaves the sequence running.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    /// Starts an empty sequence that ends with `owner` at the latest.
    explicit Tween(const Owner& owner);
    Tween(const Owner& owner, Motion motion);

    /// Adds a motion after all that is there.
    Tween& Append(Motion motion);
    /// Adds a motion beside the one added last.
    Tween& Join(Motion motion);
    /// Plays `loops` passes in all, forward and backward in turn.
    Tween& Yoyo(int loops);
    /// Adds to what is called at the end.
    Tween& OnComplete(std::function<void()> callback);

    bool running() const;
    /// Stops where it stands, without the completion callback.
    void Kill() const;
    /// Jumps to the end and calls the completion callback. An endless tween has no end, and goes
    /// on.
    void Complete() const;

private:
    std::shared_ptr<TweenState> state_;
};

/// Advances all running tweens.
class Tweener : public Service<Tweener> {
public:
    /// Brings every tween up to the clock's time.
    void Advance();

private:
    friend class Tween;

    std::vector<std::shared_ptr<TweenState>> running_;
};

}  // namespace varnel
