#include "runtime/voice/voice_view.h"

#include "runtime/audio/mixer.h"
#include "runtime/core/clock.h"
#include "runtime/multiplayer/multiplayer.h"

namespace varnel {
namespace {

// In seconds after the last piece. It bridges lost pieces, and the time until that one is heard.
constexpr double kStillSpeaking = 0.2;

}  // namespace

REGISTER_TYPE(VoiceView);

void VoiceView::OnCreate() {
    netView = object().Get<NetView>();
    Multiplayer::Get().VoiceReceived.Add(this, &VoiceView::Receive);
}

bool VoiceView::IsSpeaking() const {
    return Now() < speakingUntil_;
}

void VoiceView::OnLateUpdate() {
    if (player_) player_->Play(mouth->position());
    if (recorderInUse && netView->IsMine()) Send();
}

void VoiceView::OnDisable() {
    player_.reset();
    if (recorderInUse && netView && netView->IsMine()) recorderInUse->Stop();
}

void VoiceView::Send() {
    // A rig that the others do not have, such as the menu's, could not be heard.
    if (!Multiplayer::Get().inRoom() || netView->id() == kNoView) return recorderInUse->Stop();
    recorderInUse->Record([route = Multiplayer::Get().speechRoute()](wire::Voice voice) {
        route->Send(std::move(voice));
    });
    const uint64_t sent = recorderInUse->sent();
    if (sent != std::exchange(piecesSent_, sent)) speakingUntil_ = Now() + kStillSpeaking;
}

void VoiceView::Receive(ParticipantId speaker, const wire::Voice& voice) {
    if (!running() || netView->IsMine() || speaker != netView->owner()) return;
    speakingUntil_ = Now() + kStillSpeaking;
    if (Mixer::Get().silent()) return;
    if (!player_) player_.emplace();
    player_->Receive(voice);
}

}  // namespace varnel
