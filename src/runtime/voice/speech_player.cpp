#include "runtime/voice/speech_player.h"

#include <cmath>

#include "runtime/audio/mixer.h"
#include "runtime/core/clock.h"

namespace varnel {
namespace {

// In seconds. A long frame is soon followed by another, so it is kept in mind for a while.
constexpr float kFrameMemory = 2;

}  // namespace

SpeechPlayer::SpeechPlayer()
    : feeder_(Mixer::Get().AddFeeder([this](double mixed) { Feed(mixed); })) {}

SpeechPlayer::~SpeechPlayer() {
    Mixer::Get().RemoveFeeder(feeder_);
}

void SpeechPlayer::Receive(const wire::Voice& voice) {
    const std::scoped_lock lock(mutex_);
    buffer_.Put(voice.sequence, voice.data, Mixer::Get().mixed());
}

void SpeechPlayer::Play(vec3 position) {
    const std::scoped_lock lock(mutex_);
    stream_.SetPosition(position);
    longFrame_ = std::max(FrameTime(), longFrame_ * std::exp(-FrameTime() / kFrameMemory));
}

void SpeechPlayer::Feed(double mixed) {
    const std::scoped_lock lock(mutex_);
    while (const auto piece =
               buffer_.Take(mixed, stream_.Remaining(), Mixer::kSecondsAtOnce, longFrame_))
        stream_.Append(decoder_.Decode(*piece));
}

}  // namespace varnel
