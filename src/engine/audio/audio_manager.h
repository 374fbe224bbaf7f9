#pragma once

#include <vector>

#include "runtime/audio/audio_source.h"

namespace varnel {

/// Plays the narration, the repeating reminder and the effects of the training. One copy lives for
/// the whole run.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    /// Set it to have the reminder stop in the next frame.
    FIELD(bool, stopreminder, false);
    FIELD(Clip, ReminderAudio);
    FIELD(Clip, sfxConfirmation);
    FIELD(Clip, sfxError);
    FIELD(Clip, sfxBuzzer);
    FIELD(Clip, sfxChime);
    Ref<AudioSource> sfxAudioSource = Ref<AudioSource>::ForField("sfxAudioSource");

    /// Plays on the voice source.
    void PlayAudio(const Clip& clip);
    void PlaySFXAudio(const Clip& clip);
    /// Puts the clip on the voice source, and plays whatever that source then holds after
    /// `startTime` seconds and every `repeatRate` seconds from there on.
    void PlayRepeatingReminder(const Clip& clip, float startTime, float repeatRate);
    /// It also cuts off any narration, which shares the reminder's source.
    void StopRepeatingReminder();
    /// Stops the voice source, whichever clip it plays.
    void StopAudio(const Clip& clip);
    /// Stops all that a training scene may have left running.
    void EndTraining();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Task RepeatingReminder(float startTime, float repeatRate);

    bool reminderPlaying = false;
    bool audioPlaying = false;
    Ref<AudioSource> audioSource = Ref<AudioSource>::ForField("audioSource");
    std::vector<Task> schedules_;
};

/// Whether there is a clip to play; if not, it warns.
bool SoundFound(const Clip& clip);

}  // namespace varnel
