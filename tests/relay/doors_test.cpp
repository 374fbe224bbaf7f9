#include <enet/enet.h>
#include <gmock/gmock.h>

#include <span>

#include "runtime/core/log.h"
#include "runtime/multiplayer/codec.h"
#include "support/test_relay.h"

namespace varnel {
namespace {

using namespace std::chrono_literals;
using wire::Failure;

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Connections that want nothing of the relay, from addresses 127.0.0.2 and up, so many from each.
class Crowd {
public:
    enum Kind {
        /// It asks to connect and answers nothing more.
        HalfOpen,
        /// It connects and keeps the connection alive, but says nothing.
        Silent,
        /// The same, once it has come into the lobby.
        InLobby,
    };

    Crowd(uint16_t port, Kind kind, int addresses, int each) : kind_(kind) {
        const ENetAddress relay{.host = htonl(INADDR_LOOPBACK), .port = port};
        for (int i = 0; i < addresses; ++i) {
            const ENetAddress from{.host = htonl(INADDR_LOOPBACK + 2 + static_cast<uint32_t>(i))};
            ENetHost* host = enet_host_create(&from, static_cast<size_t>(each), 2, 0, 0);
            if (!host) throw Error("Cannot bind 127.0.0.{}", 2 + i);
            hosts_.emplace_back(host);
            for (int peer = 0; peer < each; ++peer)
                enet_host_connect(host, &relay, 2, wire::kProtocolVersion);
            enet_host_flush(host);
        }
    }

    /// Does what its kind does, and counts its connections that are open.
    size_t Service() {
        if (kind_ == HalfOpen) return 0;
        size_t open = 0;
        for (const auto& host : hosts_) {
            ENetEvent event;
            while (enet_host_service(host.get(), &event, 0) > 0) {
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
                if (event.type == ENET_EVENT_TYPE_CONNECT && kind_ == InLobby) {
                    const std::string bytes = wire::Encode({wire::Lobby{}});
                    enet_peer_send(
                        event.peer, 0,
                        enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
                }
            }
            for (const ENetPeer& peer : std::span(host->peers, host->peerCount))
                open += peer.state == ENET_PEER_STATE_CONNECTED ? 1 : 0;
        }
        return open;
    }

private:
    struct Destroy {
        void operator()(ENetHost* host) const { enet_host_destroy(host); }
    };

    Kind kind_;
    std::vector<std::unique_ptr<ENetHost, Destroy>> hosts_;
};

/// Connects that are never completed, from addresses 127.0.0.2 and up, sent at a steady rate.
class HalfOpenFlood {
public:
    HalfOpenFlood(uint16_t port, double perSecond) : port_(port), perSecond_(perSecond) {}

    void Send() {
        const ENetAddress relay{.host = htonl(INADDR_LOOPBACK), .port = port_};
        for (; static_cast<double>(sent_) < (Seconds() - start_) * perSecond_; ++sent_) {
            if (sent_ % kEach == 0) {
                const ENetAddress from{
                    .host = htonl(INADDR_LOOPBACK + 2 + static_cast<uint32_t>(hosts_.size()))};
                hosts_.emplace_back(enet_host_create(&from, kEach, 2, 0, 0));
                if (!hosts_.back()) throw Error("Cannot bind 127.0.0.{}", 2 + hosts_.size());
            }
            enet_host_connect(hosts_.back().get(), &relay, 2, wire::kProtocolVersion);
            enet_host_flush(hosts_.back().get());
        }
    }

private:
    static constexpr size_t kEach = 100;

    struct Destroy {
        void operator()(ENetHost* host) const { enet_host_destroy(host); }
    };

    uint16_t port_;
    double perSecond_;
    double start_ = Seconds();
    size_t sent_ = 0;
    std::vector<std::unique_ptr<ENetHost, Destroy>> hosts_;
};

/// A client of the bare network library, which sends whatever it is given, as big as it is.
class BareClient {
public:
    explicit BareClient(uint16_t port) : host_(enet_host_create(nullptr, 1, 2, 0, 0)) {
        const ENetAddress relay{.host = htonl(INADDR_LOOPBACK), .port = port};
        peer_ = enet_host_connect(host_.get(), &relay, 2, wire::kProtocolVersion);
    }

    void Send(std::string_view bytes) {
        enet_peer_send(peer_, 0,
                       enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    /// Handles what has come; the word with which the relay ended the connection, once it has.
    std::optional<uint32_t> Service() {
        ENetEvent event;
        while (enet_host_service(host_.get(), &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) ended_ = event.data;
        }
        return ended_;
    }

    bool connected = false;

private:
    struct Destroy {
        void operator()(ENetHost* host) const { enet_host_destroy(host); }
    };

    std::unique_ptr<ENetHost, Destroy> host_;
    ENetPeer* peer_;
    std::optional<uint32_t> ended_;
};

class DoorsTest : public testing::Test, protected TestRelay {
protected:
    explicit DoorsTest(relay::Limits limits = {}) : TestRelay(limits) {
        log::SetConsoleLevel(log::Level::Off);
        meanwhile = [this] {
            for (Crowd& crowd : crowds) crowd.Service();
        };
    }

    /// Four from this computer's address play a session to its end: they come in, make their
    /// rigs, call each other and leave. Gives how long that took, in seconds.
    double PlaySession() {
        const double start = Seconds();
        RelayLink& trainer = Enter("ROOM", true, 1);
        std::vector<RelayLink*> all{&trainer};
        for (int i = 0; i < 3; ++i) all.push_back(&Enter("ROOM", false));
        for (RelayLink* one : all) EXPECT_EQ(one->failure(), std::nullopt);
        trainer.Send({wire::Load{"reactor"}});
        for (ViewId i = 0; RelayLink * one : all) {
            const ViewId rig = ++i * wire::kViewsPerParticipant;
            one->Send({wire::Spawn{"rig", true, 1, rig, 1}});
            for (int call = 0; call < 20; ++call) one->Send({wire::Call{rig, "Step", {call}}});
        }
        Settle();
        for (RelayLink* one : all) EXPECT_THAT(Take<wire::Call>(*one), testing::SizeIs(60));
        for (RelayLink* one : all) Disconnect(*one);
        return Seconds() - start;
    }

    /// Gives how long it took for a newcomer to be let in.
    double TimeToComeIn() {
        const double start = Seconds();
        while (Seconds() - start < 60) {
            RelayLink& newcomer = Connect();
            if (!newcomer.failure()) return Seconds() - start;
            Disconnect(newcomer);
        }
        return 60;
    }

    std::list<Crowd> crowds;
};

TEST_F(DoorsTest, AThousandIdleConnectionsShutNobodyOut) {
    crowds.emplace_back(address().port, Crowd::InLobby, 250, 2);
    crowds.emplace_back(address().port, Crowd::Silent, 250, 2);
    Until([&] { return crowds.front().Service() == 500; });
    // A classroom's own idle headsets share its address.
    for (int i = 0; i < 64; ++i) Connect();
    const double played = PlaySession();
    RecordProperty("session_seconds", std::to_string(played));
    EXPECT_LT(played, 10);

    const double start = Seconds();
    Until([&] { return crowds.back().Service() == 0 || Seconds() - start > 10; });
    EXPECT_EQ(crowds.back().Service(), 0U) << "silent connections are let go";
    EXPECT_EQ(crowds.front().Service(), 500U) << "those in the lobby may wait";
}

// Whether it fits one datagram or not, a message too big is never taken, and what came after it
// would be held back without end.
TEST_F(DoorsTest, WhoeverSendsAMessageTooBigIsCutOff) {
    for (const size_t size : {wire::kMostMessageBytes + 100, 6 * wire::kMostMessageBytes}) {
        BareClient client(address().port);
        Until([&] { return client.Service() || client.connected; });
        client.Send(wire::Encode({wire::Lobby{}}));
        client.Send(std::string(size, 'x'));
        for (int i = 0; i < 1000; ++i) client.Send(wire::Encode({wire::Lobby{}}));
        const double start = Seconds();
        Until([&] { return client.Service() || Seconds() - start > 5; });
        EXPECT_EQ(client.Service(), static_cast<uint32_t>(Failure::TooMuchTraffic)) << size;
    }
    EXPECT_LT(PlaySession(), 10) << "the relay serves on";
}

// The relay here is as small as its flood, so that whoever comes next needs a freed slot.
class SmallDoorsTest : public DoorsTest {
protected:
    SmallDoorsTest() : DoorsTest({.clients = 60, .waiting = 3, .waitingPerAddress = 2}) {}
};

// A newcomer's own retries take a few seconds more, while the relay is full.
TEST_F(SmallDoorsTest, HalfOpenConnectionsAreLetGoWithinSeconds) {
    crowds.emplace_back(address().port, Crowd::HalfOpen, 30, 2);
    const double waited = TimeToComeIn();
    RecordProperty("waited_seconds", std::to_string(waited));
    EXPECT_LT(waited, 8);
}

// Connects that keep coming, from addresses that may be forged, hold each slot for half a second,
// so that at this rate half of the slots stay free.
TEST_F(SmallDoorsTest, AStreamOfHalfOpenConnectionsLeavesRoomForNewcomers) {
    HalfOpenFlood flood(address().port, 60);
    meanwhile = [&] { flood.Send(); };
    const double start = Seconds();
    Until([&] { return Seconds() - start > 4; });
    for (int newcomer = 0; newcomer < 5; ++newcomer) EXPECT_LT(TimeToComeIn(), 1) << newcomer;
}

TEST_F(SmallDoorsTest, SilentConnectionsAreLetGoWithinSeconds) {
    crowds.emplace_back(address().port, Crowd::Silent, 30, 2);
    Until([&] { return crowds.back().Service() == 60; });
    const double waited = TimeToComeIn();
    RecordProperty("waited_seconds", std::to_string(waited));
    EXPECT_LT(waited, 8);
}

TEST_F(SmallDoorsTest, AFullLobbyLetsTheLongestWaitingOfTheFullestAddressGo) {
    RelayLink& inRoom = Enter("ROOM", true);
    RelayLink& first = Connect();
    RelayLink& second = Connect();
    RelayLink& third = Connect();
    Until([&] { return first.failure().has_value(); });
    EXPECT_EQ(first.failure(), Failure::ConnectionLost);

    crowds.emplace_back(address().port, Crowd::InLobby, 1, 3);
    const double start = Seconds();
    Until([&] { return Seconds() - start > 1; });
    EXPECT_EQ(crowds.back().Service(), 1U) << "the flood's own address gives way";
    for (const RelayLink* kept : {&inRoom, &second, &third})
        EXPECT_EQ(kept->failure(), std::nullopt);
}

}  // namespace
}  // namespace varnel
