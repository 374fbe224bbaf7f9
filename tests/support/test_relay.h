#pragma once

#include <functional>
#include <list>

#include "relay/relay.h"
#include "runtime/multiplayer/relay_link.h"

namespace varnel {

/// A real relay on a free port of the loopback, and bare clients of it, all in this thread.
class TestRelay {
public:
    explicit TestRelay(relay::Limits limits = {}) : relay_(kPatient, limits) {}

    RelayAddress address() const { return {.port = relay_.port(), .timeout = kPatient.timeout}; }
    /// Lets the relay and the bare clients handle what has come.
    void Exchange();
    /// Exchanges and runs `meanwhile` until `done` holds. After a minute that is an error.
    void Until(const std::function<bool()>& done);
    std::function<void()> meanwhile;

    /// A client that has got into the lobby, or else has been turned away.
    RelayLink& Connect(uint32_t version = wire::kProtocolVersion);
    /// A client that has had its answer, and all that came with it.
    RelayLink& Enter(const std::string& room, bool create, int32_t role = 0);
    /// Waits until the relay has handled all that the clients sent, and they have all of its own.
    void Settle();
    void Disconnect(RelayLink& client);

    /// Takes the messages of one kind out of a client's inbox, with their senders.
    template <class T>
    static std::vector<std::pair<ParticipantId, T>> Take(RelayLink& client) {
        std::vector<std::pair<ParticipantId, T>> taken;
        std::erase_if(client.inbox, [&](const wire::Packet& packet) {
            const T* message = std::get_if<T>(&packet.message);
            if (message) taken.emplace_back(packet.sender, *message);
            return message != nullptr;
        });
        return taken;
    }

private:
    static inline const RelayAddress kPatient{.timeout = 600};

    relay::Relay relay_;
    std::list<RelayLink> clients_;
};

}  // namespace varnel
