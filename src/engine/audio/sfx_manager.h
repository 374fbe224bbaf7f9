#pragma once

#include "runtime/audio/audio_source.h"

namespace varnel {

/// Plays four fixed effects on the `AudioSource` of its object, for a scene to bind to events.
class SFXManager : public Component {
public:
    FIELD(Clip, sfxConfirmation);
    FIELD(Clip, sfxError);
    FIELD(Clip, sfxBuzzer);
    FIELD(Clip, sfxChime);

    void PlaySFXAudio(const Clip& clip);
    void SFXConfirmation() { sfxAudioSource->PlayClip(sfxConfirmation); }
    void SFXError() { sfxAudioSource->PlayClip(sfxError); }
    void SFXBuzzer() { sfxAudioSource->PlayClip(sfxBuzzer); }
    void SFXChime() { sfxAudioSource->PlayClip(sfxChime); }
    SCENE_ACTION(PlaySFXAudio);
    SCENE_ACTION(SFXConfirmation);
    SCENE_ACTION(SFXError);
    SCENE_ACTION(SFXBuzzer);
    SCENE_ACTION(SFXChime);

protected:
    void OnCreate() override { sfxAudioSource = object().Get<AudioSource>(); }

private:
    Ref<AudioSource> sfxAudioSource = Ref<AudioSource>::ForField("sfxAudioSource");
};

}  // namespace varnel
