#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "runtime/multiplayer/messages.h"

namespace varnel::relay {

/// One session. It knows who is there, who owns what, and what a newcomer has missed, and it passes
/// on only what its sender is entitled to say.
class Room {
public:
    static constexpr size_t kMostBufferedCalls = 64;
    static constexpr size_t kMostSpawns = 8;
    static constexpr int32_t kMostViews = 1024;
    static constexpr int32_t kMostRigViews = 32;

    /// Takes a packet to one participant.
    using Deliver = std::function<void(const wire::Packet&)>;

    explicit Room(size_t mostParticipants) : mostParticipants_(mostParticipants) {}

    /// Why nobody more can join, if so.
    std::optional<wire::Failure> Refusal() const;
    /// The first to join is the master.
    ParticipantId Join(int32_t role, Deliver deliver);
    void Leave(ParticipantId participant);
    void Receive(ParticipantId sender, wire::Message message);
    bool empty() const { return members_.empty(); }

private:
    static constexpr ParticipantId kMaster = 1;

    struct Member {
        int32_t role = 0;
        Deliver deliver;
        /// Its views are numbered upward, so that no id is used twice.
        ViewId nextView = 0;
        bool hasRig = false;
        size_t spawns = 0;
        size_t bufferedCalls = 0;
    };

    struct View {
        ParticipantId owner = kNobody;
        bool ofRig = false;
        bool kept = false;
        std::optional<wire::State> settled;
    };

    void Handle(ParticipantId sender, wire::Load& load);
    void Handle(ParticipantId sender, wire::Spawn& spawn);
    void Handle(ParticipantId sender, wire::Call& call);
    void Handle(ParticipantId sender, wire::Keep& keep);
    void Handle(ParticipantId sender, wire::State& state);
    void Handle(ParticipantId sender, wire::Voice& voice) { ToOthers({voice, sender}); }
    /// The rest is for the relay to say.
    void Handle(ParticipantId, auto&) {}

    void ToAll(const wire::Packet& packet) const;
    void ToOthers(const wire::Packet& packet) const;
    void CatchUp(const Deliver& deliver) const;
    View* Find(ViewId id);

    size_t mostParticipants_;
    std::map<ParticipantId, Member> members_;
    ParticipantId lastParticipant_ = kNobody;
    wire::Load load_;
    /// The spawns and the buffered calls of the present scene, in their order.
    std::vector<wire::Packet> history_;
    std::map<ViewId, View> views_;
};

}  // namespace varnel::relay
