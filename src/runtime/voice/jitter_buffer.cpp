#include "runtime/voice/jitter_buffer.h"

#include <algorithm>

namespace varnel {
namespace {

// In seconds. What is kept playing beyond the time until the next chance to take more.
constexpr float kMargin = 0.005F;
// How late a piece may come, against the one before it, and still be played.
constexpr float kLateness = 0.02F;
constexpr float kLongestDelay = 0.3F;

// In pieces.
constexpr size_t kMostHeld = 15;
// Past this the speaker has paused, and the next sentence starts afresh.
constexpr int kMostCovered = 10;
// A number further back than this is no straggler: the speaker counts anew.
constexpr int64_t kStragglers = 100;

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the buffer.
void JitterBuffer::Put(int32_t sequence, CodedSpeech piece, double now) {
    // Its place has been played or covered for already; played now, it would delay the rest.
    if (sequence < next_ && (playing_ || sequence >= next_ - kStragglers)) return;
    pieces_.try_emplace(sequence, std::move(piece));
    lastCame_ = now;
    if (pieces_.size() > kMostHeld) {
        pieces_.erase(pieces_.begin());
        if (playing_) next_ = pieces_.begin()->first;
    }
}

// A sentence starts once what is held, with the time since the latest of it came, would last
// until the piece after it is due, and a little more for a late one; or once its first piece has
// waited so long, when the sentence is short. The latest piece was said just before it came, since
// each goes out as it is made: so the first was said about that long ago.
bool JitterBuffer::Start(double now, float lead) {
    if (pieces_.empty()) return false;
    if (!firstHeld_) firstHeld_ = now;
    const auto span = static_cast<float>(pieces_.rbegin()->first - pieces_.begin()->first);
    const auto said = span * kPieceSeconds + static_cast<float>(now - lastCame_);
    if (said < lead + kLateness && now < *firstHeld_ + lead + kLateness) return false;
    firstHeld_.reset();
    next_ = pieces_.begin()->first;
    covered_ = 0;
    return playing_ = true;
}

std::optional<CodedSpeech> JitterBuffer::Take(double now, float remaining, float nextTake,
                                              float arrivalGap) {
    // What plays must last until the next call; the pieces to follow it may take until the next
    // arrival to come.
    const float ahead = nextTake + kMargin;
    if (!playing_ && !Start(now, std::min(ahead + arrivalGap, kLongestDelay))) return std::nullopt;
    if (remaining >= ahead) return std::nullopt;
    if (const auto found = pieces_.find(next_); found != pieces_.end()) {
        ++next_;
        covered_ = 0;
        return std::move(pieces_.extract(found).mapped());
    }
    if (covered_ < kMostCovered) {
        ++next_;
        ++covered_;
        return CodedSpeech();
    }
    // The speaker has paused. Anything held is later than its place, and starts a sentence anew.
    playing_ = false;
    return std::nullopt;
}

}  // namespace varnel
