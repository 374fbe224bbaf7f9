/*
 * Turns 20 ms pieces of mono sound into Opus packets and back. Both coders carry state from one
 * piece to the next, so pieces must pass through in order. Encoding fails with an error, decoding
 * with substitute sound.
 */
#include "runtime/voice/speech_codec.h"

#include <opus.h>

#include "runtime/core/error.h"
#include "runtime/multiplayer/messages.h"

namespace varnel {
namespace {

// A piece lasts 960 / 48,000 = 0.02 seconds, so it averages about 24,000 * 0.02 / 8 = 60 bytes.
constexpr int kBitsPerSecond = 24'000;
// Half of the most there is: the coding runs within the frame.
constexpr int kComplexity = 5;
// With this the pieces lean less on each other, so the sound recovers sooner from a loss.
constexpr int kExpectedLossPercent = 5;

}  // namespace

SpeechEncoder::SpeechEncoder()
    : state_(opus_encoder_create(kSpeechRate, 1, OPUS_APPLICATION_VOIP, nullptr),
             opus_encoder_destroy) {
    if (!state_) throw Error("Cannot set up the speech encoder");
    opus_encoder_ctl(state_.get(), OPUS_SET_BITRATE(kBitsPerSecond));
    opus_encoder_ctl(state_.get(), OPUS_SET_COMPLEXITY(kComplexity));
    opus_encoder_ctl(state_.get(), OPUS_SET_PACKET_LOSS_PERC(kExpectedLossPercent));
}

CodedSpeech SpeechEncoder::Encode(std::span<const float, kPieceSamples> samples) {
    CodedSpeech piece(wire::kMostVoiceBytes);
    const int size = opus_encode_float(state_.get(), samples.data(), kPieceSamples, piece.data(),
                                       wire::kMostVoiceBytes);
    // Checked before the resize, where a negative code would become a huge size.
    if (size < 0) throw Error("Cannot code speech: {}", opus_strerror(size));
    piece.resize(size);
    return piece;
}

SpeechDecoder::SpeechDecoder()
    : state_(opus_decoder_create(kSpeechRate, 1, nullptr), opus_decoder_destroy) {
    if (!state_) throw Error("Cannot set up the speech decoder");
}

std::array<int16_t, kPieceSamples> SpeechDecoder::Decode(const CodedSpeech& piece) {
    std::array<int16_t, kPieceSamples> samples{};
    const auto decode = [&](const uint8_t* bytes, size_t size) {
        return opus_decode(state_.get(), bytes, static_cast<opus_int32>(size), samples.data(),
                           kPieceSamples, 0) == kPieceSamples;
    };
    // An empty piece already makes Opus conceal a loss in the first call. The second covers for
    // bytes that it rejects or that give fewer than 960 samples; failing that, the piece is
    // silent.
    if (!decode(piece.data(), piece.size()) && !decode(nullptr, 0)) samples.fill(0);
    return samples;
}

}  // namespace varnel
