/*
 * Passes the voice switch on to the recorder, from the scene or from keys polled in each update.
 */
#include "net/voice_manager.h"

#include "runtime/voice/recorder.h"
#include "runtime/xr/input.h"

namespace varnel {

REGISTER_TYPE(VoiceManager);

void VoiceManager::SetVoice(bool value) {
    Recorder::Get().SetTransmitting(value);
}

void VoiceManager::OnUpdate() {
    if (Input::Get().KeyPressed('A')) {
        log::Info("Active");
        SetVoice(true);
    }
    // Checked last, so S wins when both keys are pressed in one frame.
    if (Input::Get().KeyPressed('S')) {
        log::Info("Deactive");
        SetVoice(false);
    }
}

}  // namespace varnel
