#pragma once

#include "runtime/audio/sound_stream.h"
#include "runtime/multiplayer/messages.h"
#include "runtime/voice/jitter_buffer.h"

namespace varnel {

/// Plays what one other participant says. It needs a mixer that is not silent.
class SpeechPlayer {
public:
    void Receive(const wire::Voice& voice) { buffer_.Put(voice.sequence, voice.data); }
    /// Keeps the mixer supplied until the next call. It is called in every frame, with where the
    /// speaker is.
    void Play(vec3 position);

private:
    JitterBuffer buffer_;
    SpeechDecoder decoder_;
    SoundStream stream_{kSpeechRate};
    /// How long a frame may last, from the longest of late.
    float longFrame_ = 0;
};

}  // namespace varnel
