#pragma once

#include <map>
#include <optional>

#include "runtime/voice/speech_codec.h"

namespace varnel {

/// Puts one speaker's pieces back in order, and says when each is to be played. Each sentence
/// starts as little behind the speaker as the listener's frames allow, and keeps that delay: a
/// piece that comes after the decoder has covered for it is left out. Whatever made a sentence
/// start later is given back in the pause after it. Whatever is put in, it holds little.
class JitterBuffer {
public:
    void Put(int32_t sequence, CodedSpeech piece);

    /// The next piece to play, or an empty one to cover for a missing piece; nothing when enough is
    /// playing. `remaining` is how long the sound so far lasts, and `frameTime` how long it may be
    /// until the next chance, both in seconds.
    std::optional<CodedSpeech> Take(double now, float remaining, float frameTime);

private:
    bool Start(double now, float lead);

    std::map<int64_t, CodedSpeech> pieces_;
    std::optional<double> firstHeld_;
    bool playing_ = false;
    /// The place in the sentence that is to be played next.
    int64_t next_ = 0;
    /// How many places in a row have been covered for.
    int covered_ = 0;
};

}  // namespace varnel
