#pragma once

#include <map>
#include <optional>

#include "runtime/voice/speech_codec.h"

namespace varnel {

/// Puts one speaker's pieces back in order, and says when each is to be played. Each sentence
/// starts as little behind the speaker as the pieces' coming allows, and keeps that delay: a piece
/// that comes after the decoder has covered for it is left out. Whatever made a sentence start
/// later is given back in the pause after it. Whatever is put in, it holds little.
class JitterBuffer {
public:
    /// `now` is when it came, by the clock that `Take` is given.
    void Put(int32_t sequence, CodedSpeech piece, double now);

    /// The next piece to play, or an empty one to cover for a missing piece; nothing when enough is
    /// playing. `remaining` is how long the sound so far lasts, `nextTake` how long it is until the
    /// next call, and `arrivalGap` how long it may be until more pieces come in, all in seconds.
    std::optional<CodedSpeech> Take(double now, float remaining, float nextTake, float arrivalGap);

private:
    bool Start(double now, float lead);

    std::map<int64_t, CodedSpeech> pieces_;
    std::optional<double> firstHeld_;
    /// When the latest piece came.
    double lastCame_ = 0;
    bool playing_ = false;
    /// The place in the sentence that is to be played next.
    int64_t next_ = 0;
    /// How many places in a row have been covered for.
    int covered_ = 0;
};

}  // namespace varnel
