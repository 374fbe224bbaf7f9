#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct OpusEncoder;
struct OpusDecoder;

namespace varnel {

inline constexpr int kSpeechRate = 48'000;
/// Speech travels in pieces of this length.
inline constexpr int kPieceSamples = 960;
inline constexpr float kPieceSeconds = float{kPieceSamples} / kSpeechRate;

/// One piece of speech as it travels. An empty one stands for a piece that was lost.
using CodedSpeech = std::vector<uint8_t>;

/// Codes one speaker's pieces with Opus.
class SpeechEncoder {
public:
    SpeechEncoder();
    CodedSpeech Encode(std::span<const float, kPieceSamples> samples);

private:
    std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> state_;
};

/// Turns one speaker's pieces back into sound.
class SpeechDecoder {
public:
    SpeechDecoder();
    /// For a piece that is lost or is no piece of speech, it carries on the sound before it.
    std::array<int16_t, kPieceSamples> Decode(const CodedSpeech& piece);

private:
    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> state_;
};

}  // namespace varnel
