/*
 * Passes messages between clients and their rooms and holds each client and address to its limits.
 * `Serve` does the work: it takes news from the transport, hands it to `Handle`, sweeps about once
 * a second and flushes what is to be sent. A client first asks for the lobby, then enters a room,
 * after which `Receive` gives its packets to that `Room`. All rates and waiting times are measured
 * by `now_`, which `Serve` renews at each poll. A client is removed through `Forget`, so that its
 * room is left as well.
 */
#include "relay/relay.h"

#include <malloc.h>

#include <utility>

#include "runtime/core/log.h"
#include "runtime/multiplayer/codec.h"

namespace varnel::relay {
namespace {

// This bounds one round, so that a flood of news cannot keep the sweep and the flush from their
// turn.
constexpr int kMostAtOnce = 1000;
constexpr double kSweepInterval = 1;

double SteadySeconds() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceStart).count();
}

}  // namespace

Relay::Relay(const RelayAddress& address, Limits limits)
    : limits_(limits), transport_(address, limits.clients, limits.clientsPerAddress) {
    transport_.LimitHandshakes(limits.greeting);
}

void Relay::Serve(std::chrono::milliseconds wait) {
    for (int count = 0; count < kMostAtOnce; ++count) {
        // Only the first poll waits; the exchange leaves zero for the others, which just collect
        // what has already arrived.
        const auto news = transport_.Poll(std::exchange(wait, {}));
        // The time is renewed even when there is no news, so sweeps also fall due on a quiet
        // relay.
        now_ = SteadySeconds();
        if (!news) break;
        Handle(*news);
    }
    if (now_ >= nextSweep_) Sweep();
    // At once, since a flood of connects would fill the slots within a second.
    transport_.LimitHandshakes(limits_.greeting);
    transport_.Flush();
}

bool Relay::Idle() const {
    return std::ranges::all_of(
        clients_, [&](const auto& entry) { return transport_.Backlog(entry.first) == 0; });
}

void Relay::Handle(const Transport::News& news) {
    if (news.kind == Transport::News::Received) {
        const auto client = clients_.find(news.peer);
        // A peer that was dropped may still have messages on their way, and these find no client
        // and are ignored.
        if (client != clients_.end()) Receive(news.peer, client->second, news.bytes);
        return;
    }
    // A new connection also clears what is kept under its number, since `emplace` would leave an
    // old entry in place.
    Forget(news.peer);
    if (news.kind == Transport::News::Ended) return;
    if (news.word != wire::kProtocolVersion) return Drop(news.peer, wire::Failure::OtherVersion);
    clients_.emplace(news.peer,
                     Client{Allowance(limits_.reliable), Allowance(limits_.unreliable), now_});
}

void Relay::Receive(Peer peer, Client& client, std::string_view bytes) {
    // No client of ours sends one, and a reliable one would stop all that follows it.
    if (bytes.size() > wire::kMostMessageBytes) return Drop(peer, wire::Failure::TooMuchTraffic);
    std::optional<wire::Packet> packet = wire::Decode(bytes);
    // What does not decode is charged to the reliable allowance, so it is not free to send. Beyond
    // its rate an unreliable message is just lost, but a reliable one cannot be left out
    // unnoticed, so the client is dropped.
    if (packet && !IsReliable(packet->message)) {
        if (!client.unreliable.Spend(now_)) return;
    } else if (!client.reliable.Spend(now_)) {
        return Drop(peer, wire::Failure::TooMuchTraffic);
    }
    if (!packet) return;

    if (client.participant != kNobody) {
        const auto refusal =
            rooms_.at(client.room).Receive(client.participant, std::move(packet->message));
        // `Drop` erases the entry that `client` refers to, so nothing may use it afterwards.
        if (refusal) Drop(peer, *refusal);
    } else if (std::holds_alternative<wire::Lobby>(packet->message)) {
        // Asking again changes nothing, so a client cannot renew its waiting time and escape being
        // the longest in the lobby.
        if (std::exchange(client.inLobby, true)) return;
        // Until now this was the time of connecting, for the greeting limit; from here it is the
        // start of the wait in the lobby.
        client.since = now_;
        Send(peer, {wire::Lobby{}});
        // This may let go of any waiting client, so `client` is not used after it.
        MakeRoomInLobby(transport_.AddressOf(peer));
    } else if (const auto* enter = std::get_if<wire::Enter>(&packet->message)) {
        if (client.inLobby) Enter(peer, client, *enter);
    }
}

void Relay::Enter(Peer peer, Client& client, const wire::Enter& enter) {
    const uint32_t address = transport_.AddressOf(peer);
    const auto refusal = Refusal(enter, address);
    // Either tells that a code is in use or not, which a guesser wants to know.
    if (refusal == wire::Failure::NoSuchRoom || refusal == wire::Failure::RoomExists) {
        // The count belongs to the address, so connecting again does not start it afresh.
        Allowance& guesses = guesses_.try_emplace(address, limits_.guesses).first->second;
        const bool allowed = guesses.Spend(now_);
        // With a limit of 3, the third wrong code drops the client. Before that, an address out of
        // guesses is told `TooManyAttempts`, which does not reveal whether the code is in use.
        if (++client.wrongCodes >= limits_.wrongCodesPerClient)
            return Drop(peer, wire::Failure::TooManyAttempts);
        return Send(peer, {wire::Refused{allowed ? *refusal : wire::Failure::TooManyAttempts}});
    }
    if (refusal) return Send(peer, {wire::Refused{*refusal}});
    Allowance& creations = creations_.try_emplace(address, limits_.creations).first->second;
    // Only creating a room spends from this allowance; joining one does not.
    if (enter.create && !creations.Spend(now_))
        return Send(peer, {wire::Refused{wire::Failure::TooManyAttempts}});
    client.room = enter.room;
    // The arguments count only if the room is new. Its memory is therefore charged to the address
    // that created it, whoever joins later.
    Room& room = rooms_
                     .try_emplace(enter.room, Room::Bounds{limits_.participants, limits_.roomBytes},
                                  std::bind_front(&Relay::Charge, this, address))
                     .first->second;
    client.participant = room.Join(enter.role, std::bind_front(&Relay::Send, this, peer));
    log::Info("Client {} is participant {} of its room; rooms: {}", peer, client.participant,
              rooms_.size());
}

std::optional<wire::Failure> Relay::Refusal(const wire::Enter& enter, uint32_t address) const {
    const auto room = rooms_.find(enter.room);
    if (room != rooms_.end())
        return enter.create ? wire::Failure::RoomExists : room->second.Refusal();
    if (!enter.create) return wire::Failure::NoSuchRoom;
    // A new room is sure of nothing, but it should have space to begin.
    const auto kept = keptBytes_.find(address);
    // With 30 bytes for a room and 100 for an address, 70 kept bytes still allow a new room and 71
    // do not. Nothing is reserved by this.
    if (kept != keptBytes_.end() && kept->second + limits_.roomBytes > limits_.addressBytes)
        return wire::Failure::SiteFull;
    return std::nullopt;
}

// Rooms call this as what they keep grows or shrinks. Only growth can be refused; a negative
// amount gives bytes back.
bool Relay::Charge(uint32_t address, std::ptrdiff_t bytes) {
    size_t& kept = keptBytes_[address];
    if (bytes > 0 && kept + static_cast<size_t>(bytes) > limits_.addressBytes) return false;
    // The sum is signed so that a negative amount subtracts: 500 and -200 leave 300.
    kept = static_cast<size_t>(static_cast<std::ptrdiff_t>(kept) + bytes);
    if (kept == 0) keptBytes_.erase(address);
    return true;
}

void Relay::Send(Peer peer, const wire::Packet& packet) {
    transport_.Send(peer, Encode(packet), IsReliable(packet.message));
}

void Relay::Drop(Peer peer, wire::Failure why) {
    log::Warning("Client {} is dropped and told: {}", peer, Describe(why));
    // The client leaves its room before the transport says goodbye, and anything it still sends is
    // then ignored.
    Forget(peer);
    transport_.Drop(peer, static_cast<uint32_t>(why));
}

void Relay::Forget(Peer peer) {
    // The entry is taken out before the room hears of it. A peer that is unknown or already
    // forgotten ends here, so a second call does no harm.
    const auto entry = clients_.extract(peer);
    if (!entry || entry.mapped().participant == kNobody) return;
    const auto room = rooms_.find(entry.mapped().room);
    room->second.Leave(entry.mapped().participant);
    // The last to leave takes the room along, which frees its code.
    if (room->second.empty()) rooms_.erase(room);
    log::Info("Client {} has left its room; rooms: {}", peer, rooms_.size());
}

void Relay::MakeRoomInLobby(uint32_t address) {
    std::map<uint32_t, std::vector<std::pair<double, Peer>>> waiting;
    size_t total = 0;
    for (const auto& [peer, client] : clients_) {
        if (!Waiting(client)) continue;
        waiting[transport_.AddressOf(peer)].emplace_back(client.since, peer);
        ++total;
    }
    // An address over its own share loses one of its own clients, even if the lobby as a whole has
    // space. Otherwise one goes only when the total is exceeded, and then from the address with
    // the most waiting.
    if (waiting[address].size() <= limits_.waitingPerAddress) {
        if (total <= limits_.waiting) return;
        // Among the fullest, the newcomer's own address, which is likely the one that floods.
        for (const auto& [other, peers] : waiting) {
            if (peers.size() > waiting[address].size()) address = other;
        }
    }
    // The pairs compare by time first, so the least is the one that has waited longest.
    const Peer longest = std::ranges::min(waiting[address]).second;
    log::Warning("Client {} has waited longest in a full lobby, and is let go", longest);
    Forget(longest);
    transport_.Cut(longest, static_cast<uint32_t>(wire::Failure::ConnectionLost));
}

void Relay::Sweep() {
    nextSweep_ = now_ + kSweepInterval;
    // An allowance that is fully restored equals a new one, so removing it loses nothing and keeps
    // the maps from growing with every address seen.
    for (auto* allowances : {&guesses_, &creations_})
        std::erase_if(*allowances, [&](const auto& entry) { return entry.second.Untouched(now_); });
    // Peers are collected first, because dropping one erases it from `clients_` and would upset
    // the loop over it.
    std::vector<Peer> slow;
    std::vector<Peer> silent;
    for (const auto& [peer, client] : clients_) {
        if (transport_.Backlog(peer) > limits_.backlog) slow.push_back(peer);
        if (!client.inLobby && now_ - client.since > limits_.greeting) silent.push_back(peer);
    }
    for (const Peer peer : slow) Drop(peer, wire::Failure::TooMuchTraffic);
    // Such a peer is heard no more, so it would not confirm a goodbye.
    for (const Peer peer : transport_.HoldingTooMuch()) {
        log::Warning("Client {} has sent more than is held for one, and is cut off", peer);
        Forget(peer);
        transport_.Cut(peer, static_cast<uint32_t>(wire::Failure::TooMuchTraffic));
    }
    // Whoever cannot even ask for the lobby would not hear why; the slot is freed at once.
    for (const Peer peer : silent) {
        Forget(peer);
        transport_.Cut(peer, static_cast<uint32_t>(wire::Failure::ConnectionLost));
    }
    // What those who have gone held is scattered in small blocks, which the allocator would keep.
    if (clients_.size() < std::exchange(clientsAtLastSweep_, clients_.size())) malloc_trim(0);
}

}  // namespace varnel::relay
