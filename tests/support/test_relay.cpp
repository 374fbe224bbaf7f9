/*
 * Moves messages between a relay and its clients by turns. Connecting, entering a room and
 * settling each send or check something and leave the rounds to Until, which calls Exchange until
 * their condition holds.
 */
#include "support/test_relay.h"

namespace varnel {

using namespace std::chrono_literals;

void TestRelay::Exchange() {
    // Flushing first lets the relay serve in this round what the clients have queued.
    for (RelayLink& client : clients_) client.Flush();
    relay_.Serve();
    for (RelayLink& client : clients_) client.Exchange();
}

void TestRelay::Until(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + 60s;
    do {
        if (std::chrono::steady_clock::now() > limit) throw Error("The relay was awaited in vain");
        if (meanwhile) meanwhile();
        Exchange();
    } while (!done());
}

RelayLink& TestRelay::Connect(uint32_t version) {
    RelayLink& client = clients_.emplace_back(address(), version);
    Until([&] { return client.established() || client.failure(); });
    client.Send({wire::Lobby{}});
    // Taking the answer out also leaves the inbox without it for the caller.
    Until([&] { return client.failure() || !Take<wire::Lobby>(client).empty(); });
    return client;
}

RelayLink& TestRelay::Enter(const std::string& room, bool create, int32_t role) {
    RelayLink& client = Connect();
    client.Send({wire::Enter{room, create, role}});
    Settle();
    return client;
}

void TestRelay::Settle() {
    Until([&] {
        // A failed client counts as quiet, or one that was turned away would hold up every later
        // wait.
        const auto quiet = [](const RelayLink& c) { return c.failure() || c.confirmed(); };
        return std::ranges::all_of(clients_, quiet) && relay_.Idle();
    });
}

void TestRelay::Disconnect(RelayLink& client) {
    // Ends the caller's reference; those to other clients stay valid, as this is a list.
    clients_.remove_if([&](const RelayLink& each) { return &each == &client; });
}

}  // namespace varnel
