#include "runtime/voice/recorder.h"

#include <cmath>
#include <numeric>

#include "runtime/core/log.h"

namespace varnel {
namespace {

// 40 dB below full scale: above a quiet room, and below soft speech.
constexpr float kSpeechLevel = 0.01F;
// Long enough for the soft ends of words and the gaps between them.
constexpr int kHoldPieces = 20;

// Measured about the mean, since a cheap microphone's silence does not lie at zero.
float Level(std::span<const float, kPieceSamples> samples) {
    const float mean = std::accumulate(samples.begin(), samples.end(), 0.0F) / kPieceSamples;
    float sum = 0;
    for (const float sample : samples) sum += (sample - mean) * (sample - mean);
    return std::sqrt(sum / kPieceSamples);
}

}  // namespace

Recorder::~Recorder() {
    Stop();
}

void Recorder::SetTransmitting(bool transmitting) {
    transmitting_ = transmitting;
    if (!transmitting) Stop();
}

bool Recorder::recording() const {
    const std::scoped_lock lock(mutex_);
    return take_ != nullptr;
}

void Recorder::Record(Outlet outlet) {
    if (!transmitting_ || recording()) return;
    {
        const std::scoped_lock lock(mutex_);
        take_ = std::make_unique<Take>();
        take_->outlet = std::move(outlet);
    }
    if (useMicrophone_) microphone_.emplace(kSpeechRate, [this](auto samples) { Feed(samples); });
}

void Recorder::Stop() {
    microphone_.reset();
    const std::scoped_lock lock(mutex_);
    take_.reset();
}

void Recorder::Feed(std::span<const float> samples) {
    const std::scoped_lock lock(mutex_);
    if (!take_) return;
    take_->samples.insert(take_->samples.end(), samples.begin(), samples.end());
    std::span<const float> rest = take_->samples;
    for (; rest.size() >= kPieceSamples; rest = rest.subspan(kPieceSamples), ++sequence_) {
        const auto piece = rest.first<kPieceSamples>();
        if (Level(piece) >= kSpeechLevel) take_->hold = kHoldPieces;
        if (take_->hold == 0) continue;
        --take_->hold;
        // On the microphone's thread nobody could catch an error; the piece is lost, and no more.
        log::Guarded([&] { take_->outlet({sequence_, take_->encoder.Encode(piece)}); });
        ++sent_;
    }
    take_->samples.erase(take_->samples.begin(), take_->samples.end() - std::ssize(rest));
}

}  // namespace varnel
