#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/multiplayer/relay_address.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): the network library names it so.
struct _ENetHost;

namespace varnel {

/// Connections over UDP that carry reliable, ordered messages and, beside them, unreliable ones.
/// It may be used from more than one thread: speech goes out from the thread that records it.
class Transport {
public:
    /// The number of a connection, which is free again once its end has been reported.
    using Peer = size_t;

    /// Something that has happened on a connection.
    struct News {
        enum Kind { Connected, Received, Ended };

        Kind kind;
        Peer peer;
        /// What the other side gave to `Connect` or to `Drop`; zero when it fell silent.
        uint32_t word = 0;
        std::string bytes;
        bool reliable = false;
    };

    /// What has gone out: datagrams, and their bytes without the headers of UDP and IP.
    struct Traffic {
        size_t datagrams = 0;
        size_t bytes = 0;
    };

    /// Listens for so many peers, and so many from any one address. Port 0 takes a free port.
    Transport(const RelayAddress& address, size_t peers, size_t peersPerAddress);
    /// Connects to a listener, which becomes peer 0, and greets it with a word.
    Transport(const RelayAddress& address, uint32_t word);

    std::optional<News> Poll(std::chrono::milliseconds wait = {});
    void Send(Peer peer, std::string_view bytes, bool reliable);
    /// Puts what has been sent on the wire, without waiting for the next `Poll`.
    void Flush();
    /// Ends a connection, with a word for the other side. `Poll` reports when that is done.
    void Drop(Peer peer, uint32_t word);
    /// Ends a connection at once, with a word that may not arrive. `Poll` reports nothing.
    void Cut(Peer peer, uint32_t word);
    /// The peers that have sent more than is held for one, whose datagrams are ignored since.
    std::vector<Peer> HoldingTooMuch() const;
    /// Gives up a connection whose handshake has taken so long, and, while few slots are free,
    /// those that have taken longest. A slot that has been freed since the last call waits as long
    /// as the network library would until the next.
    void LimitHandshakes(double seconds);

    uint16_t port() const;
    uint32_t AddressOf(Peer peer) const;
    /// How long nothing has come from a peer.
    std::chrono::milliseconds Silence(Peer peer) const;
    /// How many messages wait to be sent to a peer or to be confirmed by it.
    size_t Backlog(Peer peer) const;
    Traffic sent() const;

private:
    /// Says goodbye to all peers.
    struct Close {
        void operator()(_ENetHost* host) const;
    };

    void Adopt(_ENetHost* host, const RelayAddress& address);
    void Tune(Peer peer);

    /// The network library leaves it to its user to keep threads apart.
    mutable std::mutex mutex_;
    std::unique_ptr<_ENetHost, Close> host_;
    uint32_t timeoutMs_ = 0;
};

}  // namespace varnel
