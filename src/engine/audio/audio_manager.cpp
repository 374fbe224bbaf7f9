#include "engine/audio/audio_manager.h"

#include "runtime/core/clock.h"
#include "runtime/scene/data_asset.h"
#include "runtime/scene/singleton.h"

namespace varnel {

REGISTER_TYPE(AudioManager);

bool SoundFound(const Clip& clip) {
    if (clip) return true;
    log::Warning("Sound not found");
    // The first time, also which bank left it out, so that a site can mend its file.
    if (const auto omission = DataAsset::Omission(clip.name()); omission && !omission->empty())
        log::Warning("{}", *omission);
    return false;
}

void AudioManager::OnCreate() {
    BecomeSingleton(*this, instance);
}

void AudioManager::OnStart() {
    audioSource = object().Add<AudioSource>();
    audioSource->label = "voice";
    sfxAudioSource = object().Add<AudioSource>();
}

void AudioManager::OnUpdate() {
    if (std::exchange(stopreminder, false)) StopRepeatingReminder();
}

void AudioManager::PlayAudio(const Clip& clip) {
    log::Info("Play");
    if (!SoundFound(clip)) return;
    audioSource->PlayClip(clip);
    audioPlaying = true;
}

void AudioManager::PlaySFXAudio(const Clip& clip) {
    log::Info("SfxPlay");
    if (SoundFound(clip)) sfxAudioSource->PlayClip(clip);
}

void AudioManager::PlayRepeatingReminder(const Clip& clip, float startTime, float repeatRate) {
    log::Info("Play Reminder");
    if (!SoundFound(clip)) return;
    audioSource->clip = clip;
    schedules_.push_back(RepeatingReminder(startTime, repeatRate));
    reminderPlaying = true;
}

Task AudioManager::RepeatingReminder(float startTime, float repeatRate) {
    for (double due = Now() + startTime;; due += repeatRate) {
        co_await Until(due);
        audioSource->Play();
    }
}

void AudioManager::StopRepeatingReminder() {
    if (!reminderPlaying || !audioSource->clip) return;
    log::Info("Stop Reminder");
    audioSource->Stop();
    reminderPlaying = false;
    for (const Task& schedule : std::exchange(schedules_, {})) schedule.Cancel();
}

void AudioManager::StopAudio(const Clip& clip) {
    if (!audioPlaying) return;
    log::Info("Stop");
    if (!clip) return log::Warning("Sound: {} not found", object().name());
    audioSource->Stop();
    audioPlaying = false;
}

void AudioManager::EndTraining() {
    if (!audioSource) return;
    StopRepeatingReminder();
    audioSource->Stop();
    audioPlaying = false;
    sfxAudioSource->SetLoop(false);
}

}  // namespace varnel
