#pragma once

#include <mutex>

#include "runtime/audio/sound_stream.h"
#include "runtime/multiplayer/messages.h"
#include "runtime/voice/jitter_buffer.h"

namespace varnel {

/// Plays what one other participant says. It needs a mixer that is not silent. The mixer takes the
/// sound as it mixes, between frames too; only the pieces' coming waits for a frame.
class SpeechPlayer {
public:
    SpeechPlayer();
    SpeechPlayer(const SpeechPlayer&) = delete;
    SpeechPlayer& operator=(const SpeechPlayer&) = delete;
    ~SpeechPlayer();

    void Receive(const wire::Voice& voice);
    /// It is called in every frame, with where the speaker is.
    void Play(vec3 position);

private:
    /// On the thread that mixes.
    void Feed(double mixed);

    /// Keeps the frames' thread and the mixer's apart.
    std::mutex mutex_;
    JitterBuffer buffer_;
    SpeechDecoder decoder_;
    SoundStream stream_{kSpeechRate};
    /// How long it may be until pieces come again: the longest frame of late.
    float longFrame_ = 0;
    uint64_t feeder_ = 0;
};

}  // namespace varnel
