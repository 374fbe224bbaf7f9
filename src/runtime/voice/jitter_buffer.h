#pragma once

#include <map>
#include <optional>

#include "runtime/voice/speech_codec.h"

namespace varnel {

/// Puts one speaker's pieces back in order, and says when each is to be played. It starts a little
/// behind the speaker, falls back further when the network makes it, and catches up in every pause.
/// Whatever is put in, it holds little and never gets far behind.
class JitterBuffer {
public:
    void Put(int32_t sequence, CodedSpeech piece);

    /// The next piece to play, or an empty one to cover for a missing piece; nothing when enough is
    /// playing. `remaining` is how long the sound so far lasts, and `frameTime` how long it will be
    /// until the next chance, both in seconds.
    std::optional<CodedSpeech> Take(double now, float remaining, float frameTime);

private:
    bool Start(double now);

    std::map<int64_t, CodedSpeech> pieces_;
    std::optional<double> startAt_;
    bool playing_ = false;
    int64_t next_ = 0;
    /// How many pieces have been made up since the last real one.
    int covered_ = 0;
};

}  // namespace varnel
