#pragma once

#include <deque>

#include "runtime/multiplayer/messages.h"
#include "runtime/multiplayer/transport.h"

namespace varnel {

/// A client's connection to the relay, in messages. Destroying it leaves the room.
class RelayLink {
public:
    explicit RelayLink(const RelayAddress& address, uint32_t version = wire::kProtocolVersion)
        : transport_(address, version) {}

    /// Sends what is due, and puts what has arrived into the `inbox`.
    void Exchange();
    /// A message that is too big is an error.
    void Send(wire::Packet packet);
    void Flush() { transport_.Flush(); }

    /// Whether the relay has ever answered.
    bool established() const { return established_; }
    /// Set once the connection has ended.
    std::optional<wire::Failure> failure() const { return failure_; }
    /// How long the relay has been silent, by the wall clock.
    std::chrono::milliseconds silence() const { return transport_.Silence(0); }
    /// Whether the relay has confirmed every reliable message so far.
    bool confirmed() const { return transport_.Backlog(0) == 0; }
    Transport::Traffic sent() const { return transport_.sent(); }

    std::deque<wire::Packet> inbox;

private:
    Transport transport_;
    bool established_ = false;
    std::optional<wire::Failure> failure_;
};

}  // namespace varnel
