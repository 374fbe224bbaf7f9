#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

#include "runtime/audio/microphone.h"
#include "runtime/core/service.h"
#include "runtime/multiplayer/messages.h"
#include "runtime/voice/speech_codec.h"

namespace varnel {

/// The voice service's primary recorder: it turns what the user says into pieces for the others,
/// and leaves out the silence between. Each piece goes out as soon as its sound is recorded, on the
/// thread that records it, whatever the frame rate. The microphone is open only from `Record`
/// until `Stop`.
class Recorder : public Service<Recorder> {
public:
    /// Where the pieces go. It is called on the thread that feeds the recorder.
    using Outlet = std::function<void(wire::Voice)>;

    /// Without the microphone it records only what it is fed.
    explicit Recorder(bool useMicrophone) : useMicrophone_(useMicrophone) {}
    ~Recorder();

    /// While it is off nothing is recorded, and the microphone is closed.
    void SetTransmitting(bool transmitting);
    bool recording() const;

    /// Starts a recording that sends its pieces to `outlet`, unless one is under way.
    void Record(Outlet outlet);
    /// Forgets what has not been sent, and closes the microphone.
    void Stop();
    /// Adds mono samples at `kSpeechRate`, as the microphone does while it is open.
    void Feed(std::span<const float> samples);

    /// How many pieces have gone out so far, which tells whether the user is speaking.
    uint64_t sent() const { return sent_; }

private:
    struct Take {
        Outlet outlet;
        SpeechEncoder encoder;
        std::vector<float> samples;
        /// How many more pieces go out though they are quiet.
        int hold = 0;
    };

    bool useMicrophone_;
    bool transmitting_ = true;
    /// Closed before the take is touched, so that its thread is never kept waiting for the lock.
    std::optional<Microphone> microphone_;
    mutable std::mutex mutex_;
    std::unique_ptr<Take> take_;
    /// Silent pieces are counted too, so that a listener knows how long a gap was.
    int32_t sequence_ = 0;
    std::atomic<uint64_t> sent_ = 0;
};

}  // namespace varnel
