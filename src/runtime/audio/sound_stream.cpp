/*
 * Streams samples through one OpenAL source as a queue of buffers, one for each `Append`.
 * `queuedSamples_` counts the samples of all buffers still in the queue, played or not, and falls
 * only when `DeletePlayed` takes a buffer off.
 */
#include "runtime/audio/sound_stream.h"

#include <AL/al.h>

namespace varnel {
namespace {

// In metres. Between the two the level falls to a third.
constexpr float kFullLevelWithin = 2;
constexpr float kNoFainterBeyond = 6;

}  // namespace

SoundStream::SoundStream(int sampleRate) : sampleRate_(sampleRate) {
    alGenSources(1, &source_);
    alSourcef(source_, AL_REFERENCE_DISTANCE, kFullLevelWithin);
    alSourcef(source_, AL_MAX_DISTANCE, kNoFainterBeyond);
}

SoundStream::~SoundStream() {
    // Stopping marks all queued buffers as played, so that `DeletePlayed` can free them before the
    // source goes.
    alSourceStop(source_);
    DeletePlayed();
    alDeleteSources(1, &source_);
}

void SoundStream::SetPosition(vec3 position) const {
    alSourcefv(source_, AL_POSITION, &position.x);
}

void SoundStream::Append(std::span<const int16_t> samples) {
    // A source that has run dry would start again with all that it still holds.
    DeletePlayed();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate_);
    alSourceQueueBuffers(source_, 1, &buffer);
    queuedSamples_ += static_cast<int>(samples.size());
    // Playing a source that already plays would restart it, so only a new or dry one is started.
    if (Query(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
}

float SoundStream::Remaining() const {
    // The offset counts from the start of the queue, as `queuedSamples_` does: 4800 queued and
    // 1200 played at 48000 Hz leave 0.075 s. It is read before the state, because a source that
    // stopped in between would give 0 and seem to have everything left.
    const int played = Query(AL_SAMPLE_OFFSET);
    if (Query(AL_SOURCE_STATE) != AL_PLAYING) return 0;
    return static_cast<float>(queuedSamples_ - played) / static_cast<float>(sampleRate_);
}

void SoundStream::DeletePlayed() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        ALint bytes = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        alGetBufferi(buffer, AL_SIZE, &bytes);
        alDeleteBuffers(1, &buffer);
        queuedSamples_ -= bytes / static_cast<int>(sizeof(int16_t));
    }
}

int SoundStream::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace varnel
