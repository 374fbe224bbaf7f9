#include "bake/sounds.h"

#include <flite/flite.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "runtime/audio/clip.h"

extern "C" cst_voice* register_cmu_us_rms(const char* voiceFolder);

namespace varnel::bake {
namespace {

constexpr int kEffectRate = 44'100;
constexpr float kSpeechPeak = 0.8F;
constexpr float kLongestEffect = 30;
// From the lowest hum to the highest whistle that an ear hears.
constexpr float kLowestPitch = 20;
constexpr float kHighestPitch = 20'000;
// The hiss below a low pitch is faint, and takes a gain of a few to be heard.
constexpr float kMostGain = 4;
// A headset plays an effect at the ear: it stays within a full-scale wave, and is not clipped.
constexpr float kLoudest = 1;

// `words`, when a text was spoken, go with the sound, so that a change to the text alone is seen.
void Save(const std::vector<float>& samples, int rate, const std::filesystem::path& file,
          const std::string& words = "") {
    SndfileHandle sound(file.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, rate);
    sound.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
    if (!words.empty()) {
        sound.setString(SF_STR_SOFTWARE, kSpokenBy);
        sound.setString(SF_STR_COMMENT, words.c_str());
    }
    if (sound.write(samples.data(), std::ssize(samples)) != std::ssize(samples) || sound.error()) {
        throw Error("{}: {}", file.string(), sound.strError());
    }
}

// `what` is named in the message, as in "a pitch", and `unit` follows the numbers.
float Bounded(const Node& value, std::string_view what, float low, float high,
              std::string_view unit = "") {
    const float number = value.Number();
    // Written so that NaN, which fails every comparison, is out of bounds too.
    if (!(number >= low && number <= high))
        value.Fail("{} is from {} to {}{}, not {}", what, low, high, unit, value.text);
    return number;
}

void AddTone(const Node& tone, std::vector<float>& samples) {
    tone.AllowOnly({"at", "length", "pitch", "to", "gain", "attack", "noise"});
    const float start = tone.Number("at", 0);
    const float length = tone["length"].Number();
    if (start < 0 || length <= 0 || start + length > kLongestEffect)
        tone.Fail("a tone lies within 0 and {} s", kLongestEffect);
    const float pitch = Bounded(tone["pitch"], "a pitch", kLowestPitch, kHighestPitch, " Hz");
    const float endPitch = tone.Find("to")
                               ? Bounded(tone["to"], "a pitch", kLowestPitch, kHighestPitch, " Hz")
                               : pitch;
    const float attack = std::max(tone.Number("attack", 0.003F), 1e-4F);
    const float gain = tone.Find("gain") ? Bounded(tone["gain"], "a gain", 0, kMostGain) : 0.3F;
    const bool noise = tone.Flag("noise", false);

    const auto first = static_cast<size_t>(start * kEffectRate);
    const auto count = static_cast<size_t>(length * kEffectRate);
    samples.resize(std::max(samples.size(), first + count));
    std::minstd_rand random(tone.line);
    double phase = 0;
    float hiss = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float step =
            2 * std::numbers::pi_v<float> * glm::mix(pitch, endPitch, t) / kEffectRate;
        phase += step;
        hiss += std::min(step, 1.0F) * (std::uniform_real_distribution(-2.0F, 2.0F)(random) - hiss);
        const float envelope = std::min(t * length / attack, 1.0F) * std::exp(-3.5F * t) * (1 - t);
        samples[first + i] +=
            gain * envelope * (noise ? hiss : static_cast<float>(std::sin(phase)));
    }
}

}  // namespace

void Speak(const std::string& text, const std::filesystem::path& file) {
    static cst_voice* const voice = (flite_init(), register_cmu_us_rms(nullptr));
    const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(
        flite_text_to_wave(text.c_str(), voice), &delete_wave);
    if (!wave || wave->num_samples == 0) throw Error("{}: there is nothing to say", file.string());
    std::vector<float> samples(wave->samples, wave->samples + wave->num_samples);
    const auto [low, high] = std::ranges::minmax(samples);
    for (float& sample : samples) sample *= kSpeechPeak / std::max({-low, high, 1.0F});
    Save(samples, wave->sample_rate, file, text);
}

void MakeEffect(const Node& tones, const std::filesystem::path& file) {
    std::vector<float> samples;
    for (const Node& tone : tones.Items()) AddTone(tone, samples);
    if (samples.empty()) tones.Fail("an effect needs a tone");
    // Tones that each keep within bounds can still add up past them, where they would be clipped.
    const auto loudest = std::ranges::max_element(samples, {}, [](float s) { return std::abs(s); });
    if (std::abs(*loudest) > kLoudest) {
        tones.Fail("its tones add up past full scale at {:.2f} s",
                   static_cast<float>(loudest - samples.begin()) / kEffectRate);
    }
    Save(samples, kEffectRate, file);
}

}  // namespace varnel::bake
