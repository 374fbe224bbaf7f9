#pragma once

#include <vector>

#include "runtime/audio/audio_source.h"

namespace varnel::MainMenu {

/// Welcomes the user with two clips, once in a run, on the `AudioSource` beside it.
class PrologueVoiceOvers : public Component {
public:
    FIELD(std::vector<Clip>, clips);

    Task PlayVoiceOverSet();
    void StopVoiceOverSet();

    void Validate() override;

private:
    Ref<AudioSource> audioSource;
    bool cancellationRequest = false;
    bool hasPlayed = false;
};

}  // namespace varnel::MainMenu
