#pragma once

#include <map>
#include <string>

#include "relay/allowance.h"
#include "relay/room.h"
#include "runtime/multiplayer/transport.h"

namespace varnel::relay {

/// What clients may ask of the relay. A training centre behind one router shares an address, with
/// some 40 headsets.
struct Limits {
    size_t clients = 4000;
    /// It leaves room for a centre's headsets that are coming back after a drop.
    size_t clientsPerAddress = 160;
    /// Clients in the lobby, waiting to enter a room. Beyond this, the longest waiting one of the
    /// address with the most is let go, so that a flood from some addresses shuts out no other.
    size_t waiting = 2000;
    size_t waitingPerAddress = 64;
    /// A client that has not asked for the lobby by then, or a connection whose handshake has not
    /// been completed, is let go. Seconds.
    double greeting = 3;
    /// The most participants of a room. Each message to a room goes out once to each of them.
    size_t participants = 16;
    /// What a room may keep for latecomers, about, in bytes: a module's shared parts and the rigs
    /// of a full room come to some tens of kilobytes.
    size_t roomBytes = 256 << 10;
    /// What the rooms that one address has created may keep in all.
    size_t addressBytes = 4 << 20;
    /// Beyond this a client is dropped, since a reliable message cannot be left out.
    Rate reliable{4000, 500};
    /// Beyond this the messages are dropped.
    Rate unreliable{1000, 1000};
    /// Wrong codes from one address, for a join or a creation: the code is all that guards a room.
    /// Two a headset at once, and then one every two seconds. Right codes cost nothing, so that a
    /// guesser behind a centre's router keeps none of its headsets out.
    Rate guesses{80, 0.5};
    /// A connection that has given so many wrong codes is cut off. The simulator connects afresh
    /// for each code that its user types.
    int wrongCodesPerClient = 3;
    /// Rooms created from one address.
    Rate creations{80, 0.5};
    /// A client that has this many messages still to take is dropped.
    size_t backlog = 20'000;
};

/// The multiplayer service: it lets clients into rooms, and keeps each within its limits.
class Relay {
public:
    explicit Relay(const RelayAddress& address, Limits limits = {});

    /// Handles what has arrived, after waiting at most so long for the first of it.
    void Serve(std::chrono::milliseconds wait = {});
    /// Whether every client has confirmed all that it was sent.
    bool Idle() const;
    uint16_t port() const { return transport_.port(); }

private:
    using Peer = Transport::Peer;

    struct Client {
        Allowance reliable;
        Allowance unreliable;
        /// When it connected, or else when it came into the lobby.
        double since = 0;
        bool inLobby = false;
        std::string room;
        ParticipantId participant = kNobody;
        int wrongCodes = 0;
    };

    void Handle(const Transport::News& news);
    void Receive(Peer peer, Client& client, std::string_view bytes);
    void Enter(Peer peer, Client& client, const wire::Enter& enter);
    std::optional<wire::Failure> Refusal(const wire::Enter& enter, uint32_t address) const;
    /// Charges the rooms of an address with so many bytes more, if it may keep them.
    bool Charge(uint32_t address, std::ptrdiff_t bytes);
    void Send(Peer peer, const wire::Packet& packet);
    void Drop(Peer peer, wire::Failure why);
    void Forget(Peer peer);
    /// Lets the longest waiting go, when the lobby is fuller than its limits.
    void MakeRoomInLobby(uint32_t address);
    bool Waiting(const Client& client) const { return client.inLobby && client.room.empty(); }
    void Sweep();

    Limits limits_;
    Transport transport_;
    std::map<Peer, Client> clients_;
    std::map<std::string, Room> rooms_;
    std::map<uint32_t, Allowance> guesses_;
    std::map<uint32_t, Allowance> creations_;
    std::map<uint32_t, size_t> keptBytes_;
    double now_ = 0;
    double nextSweep_ = 0;
    size_t clientsAtLastSweep_ = 0;
};

}  // namespace varnel::relay
