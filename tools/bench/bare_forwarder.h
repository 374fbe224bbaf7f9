#pragma once

#include <map>
#include <vector>

#include "runtime/multiplayer/transport.h"

namespace varnel::bench {

/// The least a relay can do: it passes each message on to the others of its sender's room, as it
/// came, over the same transport. A client names its room in the word that it connects with.
class BareForwarder {
public:
    explicit BareForwarder(size_t peers);

    /// Handles what has arrived, after waiting at most so long for the first of it.
    void Serve(std::chrono::milliseconds wait);
    uint16_t port() const { return transport_.port(); }

private:
    using Peer = Transport::Peer;

    void Handle(const Transport::News& news);

    Transport transport_;
    std::map<Peer, uint32_t> roomOf_;
    std::map<uint32_t, std::vector<Peer>> rooms_;
};

}  // namespace varnel::bench
