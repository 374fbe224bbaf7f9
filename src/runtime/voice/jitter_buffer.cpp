#include "runtime/voice/jitter_buffer.h"

#include <algorithm>

namespace varnel {
namespace {

// In seconds.
constexpr double kStartDelay = 0.06;
constexpr float kDeviceGulp = 0.025F;
constexpr float kLongestDelay = 0.3F;

// In pieces.
constexpr size_t kMostHeld = 15;
constexpr int kMostCovered = 10;
// A number further back than this is no straggler: the speaker counts anew.
constexpr int64_t kStragglers = 100;

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the buffer.
void JitterBuffer::Put(int32_t sequence, CodedSpeech piece) {
    if (sequence < next_ && (playing_ || sequence >= next_ - kStragglers)) return;
    pieces_.try_emplace(sequence, std::move(piece));
    if (pieces_.size() > kMostHeld) {
        pieces_.erase(pieces_.begin());
        if (playing_) next_ = pieces_.begin()->first;
    }
}

bool JitterBuffer::Start(double now) {
    if (pieces_.empty()) return false;
    if (!startAt_) startAt_ = now + kStartDelay;
    if (now < *startAt_) return false;
    startAt_.reset();
    next_ = pieces_.begin()->first;
    covered_ = 0;
    return playing_ = true;
}

std::optional<CodedSpeech> JitterBuffer::Take(double now, float remaining, float frameTime) {
    if (!playing_ && !Start(now)) return std::nullopt;
    // What was made up counts for the pieces that never came. Those that were only late still play.
    while (!pieces_.empty() && pieces_.begin()->first <= next_ + covered_) {
        auto first = pieces_.extract(pieces_.begin());
        next_ = first.key() + 1;
        covered_ = 0;
        if (remaining < kLongestDelay) return std::move(first.mapped());
    }
    if (remaining >= std::min(kDeviceGulp + frameTime, kLongestDelay / 2)) return std::nullopt;
    if (++covered_ <= kMostCovered) return CodedSpeech();
    playing_ = false;
    return std::nullopt;
}

}  // namespace varnel
