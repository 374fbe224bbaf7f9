#pragma once

#include <vector>

#include "runtime/audio/audio_source.h"
#include "runtime/ui/image.h"

namespace varnel {

/// Speaks a clip from the `AudioSource` of its object, with an indicator that lights while it is
/// loud.
class VoiceOverAvatarScript : public Component {
public:
    FIELD(Ref<Image>, activityIndicator);
    FIELD(Color, Active, 1.0F);
    FIELD(Color, Inactive, 0.3F, 0.3F, 0.3F, 1.0F);
    /// Of the loudness envelope.
    FIELD(int, samplesPerSecond, 30);
    /// The clip has played to its end.
    FIELD(ListenerList<>, OnFinished);

    void PlaySound(const Clip& clip);
    void PlayDelayed(const Clip& clip, float duration);
    /// It does not raise `OnFinished`.
    void StopSound() { ResetAudioPlayer(); }
    void ResetAudioPlayer();

    bool isPlaying = false;
    /// The summed loudness of each stretch of the last clip.
    std::vector<float> resultSampleArray;

protected:
    void OnCreate() override { audioSource = object().Get<AudioSource>(); }
    void OnStart() override { activityIndicator->color = Inactive; }

private:
    Task PlayAfter(Clip clip, float duration);
    Task WatchForEnd();
    Task ShowActivity();
    void OnAudioFinished();

    Ref<AudioSource> audioSource;
    Task soundActivity;
    Task delaySound;
    Task playing;
};

}  // namespace varnel
