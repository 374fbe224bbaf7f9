/*
 * Keeps each peer's room and each room's peers in step, so that a message needs one lookup to find
 * whom it goes to. Serve polls the transport and Handle acts on each piece of news.
 */
#include "bench/bare_forwarder.h"

#include <algorithm>
#include <utility>

namespace varnel::bench {
namespace {

// As many as the relay handles before it puts its answers on the wire.
constexpr int kMostAtOnce = 1000;

}  // namespace

BareForwarder::BareForwarder(size_t peers) : transport_({.port = 0}, peers, peers) {}

void BareForwarder::Serve(std::chrono::milliseconds wait) {
    for (int count = 0; count < kMostAtOnce; ++count) {
        // Only the first poll waits; the exchange leaves zero for the rest.
        const auto news = transport_.Poll(std::exchange(wait, {}));
        if (!news) break;
        Handle(*news);
    }
    transport_.Flush();
}

void BareForwarder::Handle(const Transport::News& news) {
    if (news.kind == Transport::News::Connected) {
        roomOf_[news.peer] = news.word;
        rooms_[news.word].push_back(news.peer);
        return;
    }
    const auto room = roomOf_.find(news.peer);
    // News from a peer that has no room is dropped.
    if (room == roomOf_.end()) return;
    std::vector<Peer>& members = rooms_[room->second];
    if (news.kind == Transport::News::Ended) {
        std::erase(members, news.peer);
        roomOf_.erase(room);
        return;
    }
    for (const Peer member : members) {
        // In a room of 4, one message is sent 3 times.
        if (member != news.peer) transport_.Send(member, news.bytes, news.reliable);
    }
}

}  // namespace varnel::bench
