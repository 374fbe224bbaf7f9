#pragma once

#include <mutex>

#include "runtime/multiplayer/messages.h"

namespace varnel {

class RelayLink;

/// Takes speech onto the wire as soon as it is recorded, from whichever thread records it, so that
/// it does not wait for the next frame. It carries speech only while the client is in a room.
class SpeechRoute {
public:
    /// A piece of more than `wire::kMostVoiceBytes` is an error.
    void Send(wire::Voice voice);

private:
    friend class Multiplayer;

    /// The client opens the route with its link when it enters a room, and closes it before the
    /// link goes.
    void Open(RelayLink* link);

    std::mutex mutex_;
    RelayLink* link_ = nullptr;
};

}  // namespace varnel
