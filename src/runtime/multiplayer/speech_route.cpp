/*
 * Hands speech to the link under a mutex held through the flush, so that `Open(nullptr)` returns
 * only when no `Send` is still using the link.
 */
#include "runtime/multiplayer/speech_route.h"

#include "runtime/multiplayer/relay_link.h"

namespace varnel {

void SpeechRoute::Send(wire::Voice voice) {
    if (voice.data.size() > wire::kMostVoiceBytes)
        throw Error("{} bytes of speech are too many for one message", voice.data.size());
    const std::scoped_lock lock(mutex_);
    if (!link_) return;
    link_->Send({std::move(voice)});
    link_->Flush();
}

void SpeechRoute::Open(RelayLink* link) {
    const std::scoped_lock lock(mutex_);
    link_ = link;
}

}  // namespace varnel
