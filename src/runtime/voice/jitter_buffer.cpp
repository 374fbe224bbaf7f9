#include "runtime/voice/jitter_buffer.h"

#include <algorithm>

namespace varnel {
namespace {

// In seconds. What the mixer may take at once, beyond what plays until the next frame.
constexpr float kDeviceGulp = 0.025F;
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
void JitterBuffer::Put(int32_t sequence, CodedSpeech piece) {
    // Its place has been played or covered for already; played now, it would delay the rest.
    if (sequence < next_ && (playing_ || sequence >= next_ - kStragglers)) return;
    pieces_.try_emplace(sequence, std::move(piece));
    if (pieces_.size() > kMostHeld) {
        pieces_.erase(pieces_.begin());
        if (playing_) next_ = pieces_.begin()->first;
    }
}

// A sentence starts once what is held would last until the piece after it is due, and a little
// more for a late one; or once its first piece has waited so long, when the sentence is short.
bool JitterBuffer::Start(double now, float lead) {
    if (pieces_.empty()) return false;
    if (!firstHeld_) firstHeld_ = now;
    // So long has passed, at least, since the first of them was made.
    const auto since = static_cast<float>(pieces_.rbegin()->first - pieces_.begin()->first);
    if (since * kPieceSeconds < lead + kLateness && now < *firstHeld_ + lead + kLateness)
        return false;
    firstHeld_.reset();
    next_ = pieces_.begin()->first;
    covered_ = 0;
    return playing_ = true;
}

std::optional<CodedSpeech> JitterBuffer::Take(double now, float remaining, float frameTime) {
    // The mixer must not run dry before the next frame, and may take a bite at once.
    const float lead = std::min(kDeviceGulp + frameTime, kLongestDelay);
    if (!playing_ && !Start(now, lead)) return std::nullopt;
    if (remaining >= lead) return std::nullopt;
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
