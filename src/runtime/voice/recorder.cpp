#include "runtime/voice/recorder.h"

#include <cmath>
#include <numeric>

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

void Recorder::SetTransmitting(bool transmitting) {
    transmitting_ = transmitting;
    if (!transmitting) Stop();
}

void Recorder::Feed(std::span<const float> samples) {
    if (take_) take_->samples.insert(take_->samples.end(), samples.begin(), samples.end());
}

std::vector<wire::Voice> Recorder::Record() {
    if (!transmitting_) return {};
    if (!take_) {
        take_ = std::make_unique<Take>();
        if (useMicrophone_) take_->microphone.emplace(kSpeechRate);
    }
    if (take_->microphone) Feed(take_->microphone->Read());

    std::vector<wire::Voice> speech;
    std::span<const float> rest = take_->samples;
    for (; rest.size() >= kPieceSamples; rest = rest.subspan(kPieceSamples), ++sequence_) {
        const auto piece = rest.first<kPieceSamples>();
        if (Level(piece) >= kSpeechLevel) take_->hold = kHoldPieces;
        if (take_->hold == 0) continue;
        --take_->hold;
        speech.push_back({sequence_, take_->encoder.Encode(piece)});
    }
    take_->samples.erase(take_->samples.begin(), take_->samples.end() - std::ssize(rest));
    return speech;
}

}  // namespace varnel
