#include "engine/audio/sfx_manager.h"

#include "engine/audio/audio_manager.h"

namespace varnel {

REGISTER_TYPE(SFXManager);

void SFXManager::PlaySFXAudio(const Clip& clip) {
    log::Info("SfxPlay");
    if (SoundFound(clip)) sfxAudioSource->PlayClip(clip);
}

}  // namespace varnel
