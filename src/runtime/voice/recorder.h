#pragma once

#include <optional>

#include "runtime/audio/microphone.h"
#include "runtime/core/service.h"
#include "runtime/multiplayer/messages.h"
#include "runtime/voice/speech_codec.h"

namespace varnel {

/// The voice service's primary recorder: it turns what the user says into pieces for the others,
/// and leaves out the silence between. The microphone is open only from `Record` until `Stop`.
class Recorder : public Service<Recorder> {
public:
    /// Without the microphone it records only what it is fed.
    explicit Recorder(bool useMicrophone) : useMicrophone_(useMicrophone) {}

    /// While it is off nothing is recorded, and the microphone is closed.
    void SetTransmitting(bool transmitting);
    bool recording() const { return take_ != nullptr; }

    /// Adds mono samples at `kSpeechRate`, as if the microphone had just picked them up.
    void Feed(std::span<const float> samples);
    /// The speech since the last call. The first call starts the recording.
    std::vector<wire::Voice> Record();
    /// Forgets what has not been sent.
    void Stop() { take_.reset(); }

private:
    struct Take {
        std::optional<Microphone> microphone;
        SpeechEncoder encoder;
        std::vector<float> samples;
        /// How many more pieces go out though they are quiet.
        int hold = 0;
    };

    bool useMicrophone_;
    bool transmitting_ = true;
    std::unique_ptr<Take> take_;
    /// Silent pieces are counted too, so that a listener knows how long a gap was.
    int32_t sequence_ = 0;
};

}  // namespace varnel
