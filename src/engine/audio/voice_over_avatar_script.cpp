#include "engine/audio/voice_over_avatar_script.h"

#include <cmath>

#include "runtime/core/clock.h"

namespace varnel {
namespace {

constexpr float kLoud = 10;

// A clip shorter than one stretch has an empty envelope.
std::vector<float> Envelope(const Clip& clip, int perSecond) {
    std::vector<float> envelope(
        std::max(0, static_cast<int>(clip.length() * static_cast<float>(perSecond))));
    if (envelope.empty()) return envelope;
    const std::vector<float> samples = clip.file()->ReadSamples();
    const size_t block = samples.size() / envelope.size();
    for (size_t i = 0; i < block * envelope.size(); ++i)
        envelope[i / block] += std::abs(samples[i]);
    return envelope;
}

}  // namespace

REGISTER_TYPE(VoiceOverAvatarScript);

void VoiceOverAvatarScript::PlayDelayed(const Clip& clip, float duration) {
    log::Info("Request Delayed Sound");
    isPlaying = true;
    delaySound.Cancel();
    delaySound = PlayAfter(clip, duration);
}

Task VoiceOverAvatarScript::PlayAfter(Clip clip, float duration) {
    log::Info("Delayed Sound Play");
    co_await Delay(duration);
    PlaySound(clip);
}

void VoiceOverAvatarScript::PlaySound(const Clip& clip) {
    log::Info("Playing a new sound");
    ResetAudioPlayer();
    resultSampleArray = Envelope(clip, samplesPerSecond);
    isPlaying = true;
    audioSource->PlayClip(clip);
    playing = WatchForEnd();
    soundActivity = ShowActivity();
}

Task VoiceOverAvatarScript::WatchForEnd() {
    do {
        co_await Delay(1.0 / samplesPerSecond);
        log::Info("Playing Status: {}", audioSource->playing() ? "True" : "False");
    } while (audioSource->playing());
    OnAudioFinished();
}

Task VoiceOverAvatarScript::ShowActivity() {
    double due = Now();
    for (const float loudness : resultSampleArray) {
        due += 1.0 / samplesPerSecond;
        co_await Until(due);
        activityIndicator->color = loudness > kLoud ? Active : Inactive;
    }
}

void VoiceOverAvatarScript::OnAudioFinished() {
    log::Info("Audio Finished Called");
    soundActivity.Cancel();
    activityIndicator->color = Inactive;
    isPlaying = false;
    OnFinished();
}

void VoiceOverAvatarScript::ResetAudioPlayer() {
    log::Info("Reset Audio Player");
    for (const Task& routine : {soundActivity, delaySound, playing}) routine.Cancel();
    activityIndicator->color = Inactive;
    isPlaying = false;
    audioSource->Stop();
}

}  // namespace varnel
