#include "engine/audio/voice_over_manager.h"

#include "runtime/core/clock.h"

namespace varnel {

REGISTER_TYPE(VoiceOverList);
REGISTER_TYPE(VoiceOverManager);

void VoiceOverManager::OnCreate() {
    audioFiles = voiceOverList->audioFiles;
    avatar = object().FindInChildren<VoiceOverAvatarScript>();
}

void VoiceOverManager::PlayVoiceOver(int index, float delay) {
    log::Info("VOM: Play VO {}", index);
    rDelay.Cancel();
    currentlyPlaying = index;
    // A request that replaces another must not have its end reported twice.
    avatar->OnFinished.Remove(this, &VoiceOverManager::OnAvatarReportFinished);
    avatar->OnFinished.Add(this, &VoiceOverManager::OnAvatarReportFinished);
    const bool listed = index >= 0 && index < std::ssize(audioFiles);
    if (listed && audioFiles[index]) return avatar->PlayDelayed(audioFiles[index], delay);
    if (listed) log::Warning("Voice Over slot for index {} is null", index);
    isRepeating = false;
    avatar->PlaySound(notFound);
}

void VoiceOverManager::PlayRepeatingVoiceOver(int index, float repeatDuration, float playDelay) {
    log::Info("Repeating Voice Over Reqeusted");
    isRepeating = true;
    repeatDelay = repeatDuration;
    PlayVoiceOver(index, playDelay);
}

void VoiceOverManager::OnAvatarReportFinished() {
    log::Info("Avatar reported Finished");
    avatar->OnFinished.Remove(this, &VoiceOverManager::OnAvatarReportFinished);
    if (isRepeating) {
        rDelay = RepeatAfterPause();
    } else {
        OnVoiceOverFinished(currentlyPlaying);
    }
}

Task VoiceOverManager::RepeatAfterPause() {
    co_await Delay(repeatDelay);
    PlayRepeatingVoiceOver(currentlyPlaying, repeatDelay, 0);
}

void VoiceOverManager::StopVoiceOver() {
    log::Info("Force Stopped Voice Over");
    isRepeating = false;
    rDelay.Cancel();
    if (!avatar->isPlaying) return;
    avatar->OnFinished.Remove(this, &VoiceOverManager::OnAvatarReportFinished);
    avatar->StopSound();
}

}  // namespace varnel
