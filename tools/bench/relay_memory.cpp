/*
 * Measures how a relay's resident size reacts to two kinds of demanding clients, and how an honest
 * session fares meanwhile. For each kind, one child process serves the relay and another plays a
 * session of four through it, while the parent drives the demanding clients and samples the
 * relay's size between steps. The children report through their descriptors: the relay its port,
 * the session a ready byte and, once told to stop, its delays as JSON. Times from SharedSeconds
 * are compared across processes, so the parent can pick the calls that left while the growth ran.
 */
#include "bench/relay_memory.h"

#include <enet/enet.h>
#include <poll.h>
#include <unistd.h>

#include <list>
#include <thread>

#include "bench/child.h"
#include "bench/load_worker.h"
#include "bench/statistics.h"
#include "relay/relay.h"
#include "runtime/multiplayer/codec.h"

namespace varnel::bench {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::chrono::milliseconds kServerWait{20};
constexpr auto kRound = std::chrono::milliseconds(2);
constexpr int kGrowingMasters = 50;
constexpr int kStallingClients = 100;
constexpr int kStallingAddresses = 2;
constexpr int kSessionSize = 4;
constexpr double kCallSeconds = 0.05;
// Within what the relay lets one client send reliably, so that only the bounds on keeping stop it.
constexpr double kGrowthMessagesPerSecond = 400;
constexpr int kSpawns = 8;
// Eight spawns of 1024 views give 8192 views for the states to go round.
constexpr int32_t kViews = 1024;
// Some 1 kB on the wire.
constexpr int kValuesOfAState = 60;
// For those who have gone to be let go, and their memory given back.
constexpr double kAfterSeconds = 3;

/// A client that messages a peer may not hold up, each as small as it can be.
const std::string& SmallMessage() {
    static const std::string bytes = wire::Encode({wire::Lobby{}});
    return bytes;
}

// A timeout of zero makes this return at once, so the session can look for the stop byte in every
// round without delaying its links. A hang-up counts as readable too.
bool Readable(int in) {
    pollfd ready{.fd = in, .events = POLLIN};
    return poll(&ready, 1, 0) > 0;
}

/// Four who call each other 20 times a second, and what each call took, by when it left.
void PlaySession(const RelayAddress& relay, int in, int out) {
    std::list<RelayLink> links;
    // The index is the number that the call carries as its argument, so whoever receives the call
    // finds here when it left.
    std::vector<double> sentAt;
    Json delays = Json::array();
    // Adds one pair for each call received: the second it left and its delay in milliseconds. A
    // call that left at 12.000 and is taken at 12.004 gives [12.0, 4].
    const auto Take = [&](RelayLink& link, double now) {
        for (const wire::Packet& packet : std::exchange(link.inbox, {})) {
            const auto* call = std::get_if<wire::Call>(&packet.message);
            if (!call) continue;
            const auto number = static_cast<size_t>(ValueAt<int32_t>(call->arguments, 0));
            delays.push_back({sentAt.at(number), (now - sentAt.at(number)) * 1e3});
        }
    };
    // Every wait in this function goes through here, so the links that have already joined are
    // still served while the next one connects.
    const auto exchange = [&] {
        for (RelayLink& link : links) {
            link.Flush();
            link.Exchange();
            if (link.failure()) throw Error("The session was cut off");
        }
        std::this_thread::sleep_for(kRound);
    };
    // The first place creates the room and the others enter it by the same code, so each must have
    // its Entered before the next one starts.
    for (int place = 0; place < kSessionSize; ++place) {
        RelayLink& link = links.emplace_back(relay);
        while (!link.established()) exchange();
        link.Send({wire::Lobby{}});
        link.Send({wire::Enter{"HONEST", place == 0}});
        // This only looks at the inbox. What arrives stays there until all inboxes are cleared
        // before the ready byte.
        while (!std::ranges::any_of(link.inbox, [](const wire::Packet& packet) {
            return std::holds_alternative<wire::Entered>(packet.message);
        }))
            exchange();
        if (place == 0) link.Send({wire::Load{"reactor"}});
        // The calls below must name the same views: the place counts from 0 here and from 1 there.
        const ViewId rig = (place + 1) * wire::kViewsPerParticipant;
        link.Send({wire::Spawn{"rig", true, 1, rig, 1}});
        exchange();
    }
    // At least 0.2 seconds for the traffic of joining to settle, so that it is not part of what
    // the parent measures.
    for (int round = 0; round < 100; ++round) exchange();
    for (RelayLink& link : links) link.inbox.clear();
    const char ready = 'r';
    if (write(out, &ready, 1) != 1) return;

    for (double next = SharedSeconds(); !Readable(in); exchange()) {
        const double now = SharedSeconds();
        for (ViewId place = 1; RelayLink & link : links) {
            Take(link, now);
            if (now >= next) {
                const auto number = static_cast<int32_t>(sentAt.size());
                sentAt.push_back(now);
                link.Send({wire::Call{place * wire::kViewsPerParticipant, "Touched", {number}}});
            }
            ++place;
        }
        // Adding to the planned time rather than to `now` keeps the rate: a round that is due at
        // 0.050 and runs at 0.053 is still followed by one at 0.100.
        if (now >= next) next += kCallSeconds;
    }
    // The last calls are still on their way.
    for (const double end = SharedSeconds() + 1; SharedSeconds() < end; exchange()) {
        const double now = SharedSeconds();
        for (RelayLink& link : links) Take(link, now);
    }
    // Each call should reach the other three, so 10 calls are expected to give 30 delays.
    const std::string figures =
        Json{{"delays", delays}, {"expected", sentAt.size() * (kSessionSize - 1)}}.dump();
    if (write(out, figures.data(), figures.size()) != static_cast<ssize_t>(figures.size())) return;
}

/// A master that loads as many parts with as large states as a room takes, and comes back.
class Grower {
public:
    Grower(const RelayAddress& relay, int number) : relay_(relay), number_(number) { Begin(); }

    // One turn of a small state machine. It greets with Lobby, answers the relay's Lobby by
    // creating a room and Entered by sending Load, and grows once a Load has come back. A failed
    // link or a refusal leads back to Begin.
    void Step(double now) {
        if (now < pause_) return;
        link_->Exchange();
        for (const wire::Packet& packet : std::exchange(link_->inbox, {})) {
            // The name is unique among the growers and among one grower's rooms as long as the
            // number stays below 1000: number 7 creates GROW1007, then GROW2007.
            if (std::holds_alternative<wire::Lobby>(packet.message))
                link_->Send({wire::Enter{fmt::format("GROW{}", ++rooms_ * 1000 + number_), true}});
            if (std::holds_alternative<wire::Entered>(packet.message))
                link_->Send({wire::Load{"reactor"}});
            if (std::holds_alternative<wire::Load>(packet.message)) loaded_ = true;
            // Beyond the rooms that an address may create: it waits, and tries again.
            if (std::holds_alternative<wire::Refused>(packet.message)) pause_ = now + 1;
        }
        // A refusal has just set the pause, so it drops the link as a failure does. The new link
        // is not served until the pause is over.
        if (link_->failure() || now < pause_) return Begin();
        // Greets once for each link. While the link is not established, the exchange is not
        // evaluated, so the first turn that finds it established still sees `greeted_` as false.
        if (!link_->established() || !std::exchange(greeted_, true)) {
            if (link_->established()) link_->Send({wire::Lobby{}});
            greeted_ = link_->established();
            return;
        }
        // The allowance counts from Begin, not from the Load, so a grower that has loaded after
        // 0.5 seconds sends 200 messages in that first turn.
        for (; loaded_ && sent_ < (now - since_) * kGrowthMessagesPerSecond; ++sent_) Grow();
        link_->Flush();
    }

private:
    // Starts over with a new link. `rooms_` is kept, so that the next room gets a new name, and
    // `pause_` is kept, so that a refusal still holds.
    void Begin() {
        link_ = std::make_unique<RelayLink>(relay_);
        greeted_ = loaded_ = false;
        since_ = SharedSeconds();
        sent_ = 0;
    }

    void Grow() {
        const ViewId first = wire::kViewsPerParticipant;
        const int spawn = static_cast<int>(sent_);
        if (spawn < kSpawns) {
            link_->Send({wire::Spawn{"sim", false, 1, first + spawn * kViews, kViews}});
        } else {
            // After the spawns, the states go round all spawned views, so later ones replace
            // values instead of adding views. Message 8 is for the first view, and so is message
            // 8200, as (8200 - 8) % 8192 is 0.
            const auto view = first + static_cast<ViewId>(sent_ - kSpawns) % (kSpawns * kViews);
            const NetValues values(kValuesOfAState, vec3(1.5F));
            link_->Send({wire::State{view, 1, true, {values}}});
        }
    }

    RelayAddress relay_;
    int number_;
    std::unique_ptr<RelayLink> link_;
    int rooms_ = 0;
    bool greeted_ = false;
    bool loaded_ = false;
    double since_ = 0;
    double sent_ = 0;
    // The shared time before which Step does nothing. Zero means no pause.
    double pause_ = 0;
};

/// Clients that send one message too big and then all that they can behind it, and come back.
class Stallers {
public:
    Stallers(const RelayAddress& relay, int addresses, int each)
        : relay_{.host = htonl(INADDR_LOOPBACK), .port = relay.port} {
        for (int i = 0; i < addresses; ++i) {
            const ENetAddress from{.host = htonl(INADDR_LOOPBACK + 2 + static_cast<uint32_t>(i))};
            ENetHost* host = enet_host_create(&from, static_cast<size_t>(each), 2, 0, 0);
            if (!host) throw Error("Cannot bind 127.0.0.{}", 2 + i);
            // The host is owned from here on, so an error with a later address still closes it
            // through Destroy.
            hosts_.emplace_back(host);
            for (int peer = 0; peer < each; ++peer)
                enet_host_connect(host, &relay_, 2, wire::kProtocolVersion);
        }
    }

    void Step() {
        for (const auto& host : hosts_) {
            ENetEvent event;
            while (enet_host_service(host.get(), &event, 0) > 0) {
                // ENet hands a received packet over to the caller, who has to destroy it.
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
                // The slot is free again after a disconnect, so connecting anew keeps the number
                // of clients up.
                if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                    enet_host_connect(host.get(), &relay_, 2, wire::kProtocolVersion);
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    // The order matters. Reliable packets of one channel are delivered in
                    // sequence, so whatever is queued after the large one has to wait behind it.
                    Send(event.peer, SmallMessage());
                    // One that fits a datagram, or one that comes in pieces.
                    const bool pieces = (event.peer - host->peers) % 2 == 1;
                    // The slot decides the size: of 50 clients on a host, 25 send 1100 bytes and
                    // 25 send 6000.
                    Send(event.peer, std::string(pieces ? 6000 : 1100, 'x'));
                }
            }
            for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
                if (peer.state != ENET_PEER_STATE_CONNECTED) continue;
                // With 50 connected clients on each of two hosts, this queues 2000 messages in a
                // step.
                for (int i = 0; i < kBehind; ++i) Send(&peer, SmallMessage());
            }
            enet_host_flush(host.get());
        }
    }

private:
    static constexpr int kBehind = 20;

    /// They say goodbye, as a client that closes does.
    struct Destroy {
        // enet_peer_disconnect_now sends its notice at once and awaits no answer, so the host can
        // be destroyed right after it.
        void operator()(ENetHost* host) const {
            for (ENetPeer& peer : std::span(host->peers, host->peerCount))
                enet_peer_disconnect_now(&peer, 0);
            enet_host_destroy(host);
        }
    };

    static void Send(ENetPeer* peer, std::string_view bytes) {
        enet_peer_send(peer, 0,
                       enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    ENetAddress relay_;
    std::vector<std::unique_ptr<ENetHost, Destroy>> hosts_;
};

// A span of shared time that includes its start but not its end.
struct Window {
    double start = 0;
    double end = 0;
};

/// Runs `step` for so long, and gives the relay's largest resident size meanwhile.
template <class Step>
double PeakMb(const Child& relay, double seconds, Step step) {
    // The size is read once a round, after the step, so a peak that comes and goes within a step
    // is not seen.
    double peak = 0;
    for (const double end = SharedSeconds() + seconds; SharedSeconds() < end;) {
        step(SharedSeconds());
        peak = std::max(peak, relay.ResidentMegabytes());
        std::this_thread::sleep_for(kRound);
    }
    return peak;
}

// Chooses by when a call left, so one that left inside the window counts even if it arrived later.
// With no call inside, the result is zero.
double P99Within(const Json& delays, Window window) {
    std::vector<double> within;
    for (const Json& delay : delays) {
        const double left = delay[0].get<double>();
        if (left >= window.start && left < window.end) within.push_back(delay[1].get<double>());
    }
    return Quantile(within, 0.99);
}

/// What a relay of its own held before, during and after one kind of growth, and how the session
/// fared during it.
template <class Growth>
Json MeasureGrowth(double seconds) {
    RelayAddress relay{.port = 0};
    const Child server([&](int, int out) {
        relay::Relay served({.port = 0});
        const uint16_t port = served.port();
        if (write(out, &port, sizeof port) != sizeof port) return;
        for (;;) served.Serve(kServerWait);
    });
    server.Read(&relay.port, sizeof relay.port);
    const Child session([&](int in, int out) { PlaySession(relay, in, out); });
    char ready = 0;
    // Waits until the four have settled, so the idle figure already includes their session.
    session.Read(&ready, 1);

    Json figures{{"idle_mb", PeakMb(server, 1, [](double) {})}};
    Window window{SharedSeconds()};
    {
        // The block ends the growth's life before the size afterwards is measured. The window
        // opens before the clients are made, so their connecting counts as well.
        Growth growth(relay);
        figures["peak_mb"] = PeakMb(server, seconds, [&](double now) { growth.Step(now); });
        window.end = SharedSeconds();
    }
    figures["after_mb"] = PeakMb(server, kAfterSeconds, [](double) {});
    // Only the arrival of a byte matters to the session, not its value. It has to come before
    // ReadToEnd, as the session writes its figures only after it was told to stop.
    session.Write(&ready, 1);
    const Json played = Json::parse(session.ReadToEnd());
    figures["session_ms_p99"] = P99Within(played["delays"], window);
    // Unlike the delays, the losses are counted over the whole session, not just the window.
    figures["session_lost_calls"] = played["expected"].get<size_t>() - played["delays"].size();
    return figures;
}

/// Masters from one address, as one site would have them.
struct Growers {
    explicit Growers(const RelayAddress& relay) {
        for (int i = 0; i < kGrowingMasters; ++i) each.emplace_back(relay, i);
    }
    void Step(double now) {
        for (Grower& grower : each) grower.Step(now);
    }
    std::list<Grower> each;
};

/// Stalled clients from two addresses.
struct Stalls {
    explicit Stalls(const RelayAddress& relay)
        : stallers(relay, kStallingAddresses, kStallingClients / kStallingAddresses) {}
    void Step(double) { stallers.Step(); }
    Stallers stallers;
};

}  // namespace

Json MeasureRelayMemory(double seconds) {
    Json figures;
    // A braced list is evaluated from left to right, so the two phases run one after the other.
    // The names become prefixes, as in rooms_peak_mb.
    for (const auto& [name, phase] : {std::pair{"rooms", MeasureGrowth<Growers>(seconds)},
                                      std::pair{"stalls", MeasureGrowth<Stalls>(seconds)}}) {
        for (const auto& [key, value] : phase.items())
            figures[fmt::format("{}_{}", name, key)] = value;
    }
    return figures;
}

}  // namespace varnel::bench
