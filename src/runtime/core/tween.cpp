/*
 * Plays sequences of motions against the clock. A Tween is a handle that fills a shared TweenState
 * with tracks, and the Tweener holds the same state, so a sequence plays on without its handle.
 * Once a frame, Tweener::Advance turns the time since the start into a position, and Show applies
 * it to the tracks. The Tweener must exist before a Tween with an owner is made.
 */
#include "runtime/core/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/core/clock.h"
#include "runtime/core/log.h"

namespace varnel {

struct TweenState {
    struct Track {
        float start;
        Motion motion;
        Motion::Apply apply;
    };

    bool running() const { return !ended && owner->alive; }

    void Add(float start, Motion motion) {
        length = std::max(length, start + motion.duration);
        tracks.push_back({start, std::move(motion), {}});
    }

    // Going backward, the later tracks are set to progress 0 before the earlier ones, so where two
    // motions change one value, the earlier motion has the last word.
    void Show(float time) {
        // Motions that a backward pass has left behind rewind first, the latest before the others.
        for (auto track = tracks.rbegin(); track != tracks.rend(); ++track) {
            if (time < track->start && track->apply) track->apply(0);
        }
        for (Track& track : tracks) {
            if (time < track.start) continue;
            // Called once per track; later passes reuse the result, so they return to the same
            // start value.
            if (!track.apply) track.apply = track.motion.begin();
            const float duration = track.motion.duration;
            const float t = duration > 0 ? std::min((time - track.start) / duration, 1.0F) : 1;
            // Eases out: half the time gives 0.5 * 1.5 = 0.75 of the way.
            track.apply(t * (2 - t));
        }
    }

    void Finish() {
        ended = true;
        // An even number of passes ends back at the start, an odd one at the far end.
        Show(loops % 2 == 0 ? 0 : length);
        for (const auto& callback : std::exchange(onComplete, {})) callback();
    }

    void Advance(double now) {
        const double passes = length > 0 ? (now - started) / length : loops;
        if (loops != Tween::kEndless && passes >= loops - 1e-5) return Finish();
        // With 1.25 passes done, the phase is 1.25 and the position 0.75 of the length, on the way
        // back.
        const double phase = std::fmod(passes, 2);
        Show(static_cast<float>(phase <= 1 ? phase : 2 - phase) * length);
    }

    std::shared_ptr<Life> owner;
    double started = Now();
    std::vector<Track> tracks;
    float length = 0;
    int loops = 1;
    std::vector<std::function<void()>> onComplete;
    bool ended = false;
};

Tween::Tween(const Owner& owner) : state_(std::make_shared<TweenState>()) {
    state_->owner = owner.life();
    Tweener::Get().running_.push_back(state_);
}

Tween::Tween(const Owner& owner, Motion motion) : Tween(owner) {
    Append(std::move(motion));
}

Tween& Tween::Append(Motion motion) {
    state_->Add(state_->length, std::move(motion));
    return *this;
}

Tween& Tween::Join(Motion motion) {
    // Appending 1 s and 2 s, then joining 3 s, gives starts 0, 1 and 1 and a length of 4.
    state_->Add(state_->tracks.empty() ? 0 : state_->tracks.back().start, std::move(motion));
    return *this;
}

Tween& Tween::Yoyo(int loops) {
    state_->loops = loops < 0 ? kEndless : std::max(loops, 1);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    state_->onComplete.push_back(std::move(callback));
    return *this;
}

bool Tween::running() const {
    return state_ && state_->running();
}

void Tween::Kill() const {
    if (state_) state_->ended = true;
}

void Tween::Complete() const {
    // The copy keeps the state alive if a callback drops this handle.
    if (running() && state_->loops != kEndless) std::shared_ptr(state_)->Finish();
}

void Tweener::Advance() {
    // Completion callbacks may start further tweens; those begin in the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert): a range would go stale when the list grows.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        // Refers to the state, not to its place in the list, so it stays valid when a callback
        // makes the list grow.
        TweenState& tween = *running_[i];
        if (!tween.running()) continue;
        try {
            tween.Advance(Now());
        } catch (const std::exception& failure) {
            tween.ended = true;
            log::Error("{}", failure.what());
        }
    }
    std::erase_if(running_, [](const auto& tween) { return !tween->running(); });
}

}  // namespace varnel
