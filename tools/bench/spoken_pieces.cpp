#include "bench/spoken_pieces.h"

#include "app/build_info.h"
#include "runtime/audio/clip.h"
#include "runtime/core/content.h"

namespace varnel::bench {
namespace {

// Long enough that a piece is never heard a whole sentence after it was said.
constexpr auto kSentence = "sounds/module3/Bathtub_RV_Tray_VO1.wav";

// The narration is spoken at a lower rate than the microphone's.
std::vector<float> AtSpeechRate(const SoundFile& file) {
    const std::vector<float> samples = file.ReadSamples();
    const size_t channels = file.channels();
    const double step = static_cast<double>(file.sampleRate()) / kSpeechRate;
    const size_t frames = samples.size() / channels;
    std::vector<float> resampled;
    for (double at = 0; at + 1 < static_cast<double>(frames); at += step) {
        const auto before = static_cast<size_t>(at);
        const auto share = static_cast<float>(at - static_cast<double>(before));
        resampled.push_back((1 - share) * samples[before * channels] +
                            share * samples[(before + 1) * channels]);
    }
    return resampled;
}

}  // namespace

std::vector<float> SpokenSamples() {
    const Content content(ShippedContent());
    return AtSpeechRate(SoundFile(content.Locate(kSentence)));
}

std::vector<CodedSpeech> SpokenPieces() {
    const std::vector<float> samples = SpokenSamples();
    SpeechEncoder encoder;
    std::vector<CodedSpeech> pieces;
    for (size_t at = 0; at + kPieceSamples <= samples.size(); at += kPieceSamples)
        pieces.push_back(encoder.Encode(std::span(samples).subspan(at).first<kPieceSamples>()));
    return pieces;
}

}  // namespace varnel::bench
