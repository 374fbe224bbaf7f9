#include "runtime/multiplayer/transport.h"

#include <enet/enet.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>

#include "runtime/multiplayer/messages.h"

namespace varnel {
namespace {

enum Channel : enet_uint8 { kReliable, kUnreliable, kChannels };

// What one peer can make us hold while an earlier message of theirs is missing, or before we have
// taken its messages: the bytes, and the messages, each of which costs some 200 bytes more. An
// honest peer has a few dozen waiting after a loss.
constexpr size_t kMostWaitingBytes = 64 << 10;
constexpr size_t kMostWaitingMessages = 256;
constexpr uint32_t kConnectingMs = 5000;
// While fewer slots than this share are free, connects that have been answered but not confirmed
// within the time that the network library waits before it answers again give way, the oldest
// first. Connects from forged addresses are never confirmed, and would otherwise keep every slot
// taken; a newcomer's confirmation takes a round trip.
constexpr size_t kReservedShare = 10;
constexpr enet_uint32 kUnconfirmedMs = ENET_PEER_DEFAULT_ROUND_TRIP_TIME;
// A client asks after the relay this often while it hears nothing, so a silence of a few of these
// tells that it has gone long before the connection is given up.
constexpr uint32_t kClientPingMs = 250;

size_t CountUpTo(ENetList& list, size_t most) {
    size_t count = 0;
    for (auto* node = enet_list_begin(&list); node != enet_list_end(&list) && count < most;
         node = enet_list_next(node))
        ++count;
    return count;
}

bool HoldsTooMuch(ENetPeer& peer) {
    if (peer.totalWaitingData >= peer.host->maximumWaitingData) return true;
    size_t messages = CountUpTo(peer.dispatchedCommands, kMostWaitingMessages);
    for (ENetChannel& channel : std::span(peer.channels, peer.channelCount)) {
        messages += CountUpTo(channel.incomingReliableCommands, kMostWaitingMessages);
        messages += CountUpTo(channel.incomingUnreliableCommands, kMostWaitingMessages);
    }
    return messages >= kMostWaitingMessages;
}

// The network library would go on holding all that a peer sends behind a message that it never
// takes, one too big for instance. Once a peer holds its most, its datagrams are thrown away until
// it is cut off.
int IgnoreWhoHoldsTooMuch(ENetHost* host, ENetEvent* /*event*/) {
    enet_uint16 header = 0;
    if (host->receivedDataLength < sizeof header) return 0;
    std::memcpy(&header, host->receivedData, sizeof header);
    const size_t id = ENET_NET_TO_HOST_16(header) &
                      ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    if (id >= host->peerCount) return 0;
    ENetPeer& peer = host->peers[id];
    const bool same = peer.address.host == host->receivedAddress.host &&
                      peer.address.port == host->receivedAddress.port;
    return same && peer.state == ENET_PEER_STATE_CONNECTED && HoldsTooMuch(peer) ? 1 : 0;
}

ENetAddress Resolve(const RelayAddress& address) {
    [[maybe_unused]] static const int initialized = enet_initialize();
    ENetAddress resolved{.port = address.port};
    if (enet_address_set_host(&resolved, address.host.c_str()) != 0)
        throw Error("The host '{}' is not known", address.host);
    return resolved;
}

}  // namespace

Transport::Transport(const RelayAddress& address, size_t peers, size_t peersPerAddress) {
    const ENetAddress local = Resolve(address);
    Adopt(enet_host_create(&local, peers, kChannels, 0, 0), address);
    host_->duplicatePeers = peersPerAddress;
    // A message that fits one datagram is taken whatever its size, so that the one who sent it
    // can be told that it is too big.
    host_->maximumPacketSize = ENET_PROTOCOL_MAXIMUM_MTU;
    host_->intercept = IgnoreWhoHoldsTooMuch;
}

Transport::Transport(const RelayAddress& address, uint32_t word) {
    const ENetAddress remote = Resolve(address);
    Adopt(enet_host_create(nullptr, 1, kChannels, 0, 0), address);
    if (!enet_host_connect(host_.get(), &remote, kChannels, word))
        throw Error("Cannot connect to {}:{}", address.host, address.port);
    enet_peer_timeout(host_->peers, 0, kConnectingMs, kConnectingMs);
    enet_peer_ping_interval(host_->peers, kClientPingMs);
}

void Transport::Adopt(ENetHost* host, const RelayAddress& address) {
    if (!host)
        throw Error("Cannot use {}:{}: {}", address.host, address.port, std::strerror(errno));
    host_.reset(host);
    host->maximumPacketSize = wire::kMostMessageBytes;
    host->maximumWaitingData = kMostWaitingBytes;
    timeoutMs_ = static_cast<uint32_t>(address.timeout * 1000);
}

void Transport::Close::operator()(ENetHost* host) const {
    enet_host_flush(host);
    for (ENetPeer& peer : std::span(host->peers, host->peerCount))
        enet_peer_disconnect_now(&peer, 0);
    enet_host_destroy(host);
}

void Transport::Tune(Peer peer) {
    // Retries double their pauses, so the one that finds the time up may come twice as late.
    enet_peer_timeout(&host_->peers[peer], 0, timeoutMs_ / 2, timeoutMs_);
    // Otherwise a change in the round trip makes it throw speech and poses away.
    host_->peers[peer].packetThrottleDeceleration = 0;
}

std::optional<Transport::News> Transport::Poll(std::chrono::milliseconds wait) {
    const std::scoped_lock lock(mutex_);
    ENetEvent event;
    if (enet_host_service(host_.get(), &event, static_cast<enet_uint32>(wait.count())) <= 0)
        return std::nullopt;
    const auto peer = static_cast<Peer>(event.peer - host_->peers);
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) return News{News::Ended, peer, event.data};
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        Tune(peer);
        return News{News::Connected, peer, event.data};
    }
    News news{News::Received, peer};
    news.reliable = event.channelID == kReliable;
    news.bytes.assign(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
    return news;
}

void Transport::Send(Peer peer, std::string_view bytes, bool reliable) {
    const std::scoped_lock lock(mutex_);
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(),
                           reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
    if (packet && enet_peer_send(&host_->peers[peer], reliable ? kReliable : kUnreliable, packet))
        enet_packet_destroy(packet);
}

void Transport::Flush() {
    const std::scoped_lock lock(mutex_);
    enet_host_flush(host_.get());
}

void Transport::Drop(Peer peer, uint32_t word) {
    const std::scoped_lock lock(mutex_);
    enet_peer_disconnect(&host_->peers[peer], word);
}

void Transport::Cut(Peer peer, uint32_t word) {
    const std::scoped_lock lock(mutex_);
    enet_peer_disconnect_now(&host_->peers[peer], word);
}

std::vector<Transport::Peer> Transport::HoldingTooMuch() const {
    std::vector<Peer> found;
    for (ENetPeer& peer : std::span(host_->peers, host_->peerCount)) {
        if (peer.state == ENET_PEER_STATE_CONNECTED && HoldsTooMuch(peer))
            found.push_back(static_cast<Peer>(&peer - host_->peers));
    }
    return found;
}

void Transport::LimitHandshakes(double seconds) {
    const std::scoped_lock lock(mutex_);
    const auto ms = static_cast<uint32_t>(seconds * 1000);
    const enet_uint32 now = enet_time_get();
    std::vector<std::pair<enet_uint32, ENetPeer*>> answered;
    size_t free = 0;
    for (ENetPeer& peer : std::span(host_->peers, host_->peerCount)) {
        free += peer.state == ENET_PEER_STATE_DISCONNECTED ? 1 : 0;
        if (peer.state < ENET_PEER_STATE_CONNECTED && peer.timeoutMaximum != ms)
            enet_peer_timeout(&peer, 0, ms / 2, ms);
        if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
        const auto* sent = enet_list_empty(&peer.sentReliableCommands)
                               ? nullptr
                               : static_cast<const ENetOutgoingCommand*>(
                                     enet_list_front(&peer.sentReliableCommands));
        if (sent && now - sent->sentTime >= kUnconfirmedMs)
            answered.emplace_back(now - sent->sentTime, &peer);
    }
    const size_t reserve = host_->peerCount / kReservedShare;
    if (free >= reserve) return;
    const auto oldest =
        answered.begin() + static_cast<ptrdiff_t>(std::min(reserve - free, answered.size()));
    std::nth_element(answered.begin(), oldest, answered.end(), std::greater<>());
    for (auto each = answered.begin(); each != oldest; ++each) enet_peer_reset(each->second);
}

uint16_t Transport::port() const {
    const std::scoped_lock lock(mutex_);
    return host_->address.port;
}

uint32_t Transport::AddressOf(Peer peer) const {
    const std::scoped_lock lock(mutex_);
    return host_->peers[peer].address.host;
}

std::chrono::milliseconds Transport::Silence(Peer peer) const {
    const std::scoped_lock lock(mutex_);
    // The clock wraps, and the difference of unsigned times is right across that.
    const enet_uint32 since = enet_time_get() - host_->peers[peer].lastReceiveTime;
    return std::chrono::milliseconds(since);
}

size_t Transport::Backlog(Peer peer) const {
    const std::scoped_lock lock(mutex_);
    ENetPeer& connection = host_->peers[peer];
    return enet_list_size(&connection.outgoingCommands) +
           enet_list_size(&connection.sentReliableCommands);
}

Transport::Traffic Transport::sent() const {
    const std::scoped_lock lock(mutex_);
    return {host_->totalSentPackets, host_->totalSentData};
}

}  // namespace varnel
