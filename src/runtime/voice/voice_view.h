#pragma once

#include "runtime/multiplayer/net_view.h"
#include "runtime/voice/recorder.h"
#include "runtime/voice/speech_player.h"

namespace varnel {

/// The voice of the participant who owns the network view on its object. On their own copy it sends
/// what they say, while they are in a room; on the others it plays that.
class VoiceView : public Component {
public:
    /// Where the voice comes from.
    FIELD(Ref<Object>, mouth);
    /// Without one nothing is sent.
    Recorder* recorderInUse = nullptr;

    /// It follows the clock, with or without a sound device.
    bool IsSpeaking() const;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Send();
    void Receive(ParticipantId speaker, const wire::Voice& voice);

    Ref<NetView> netView;
    std::optional<SpeechPlayer> player_;
    double speakingUntil_ = 0;
    uint64_t piecesSent_ = 0;
};

}  // namespace varnel
