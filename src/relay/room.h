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
    /// Whether the room may keep so many bytes more, or be charged so many less, in the total of
    /// whoever created it.
    using Charge = std::function<bool(std::ptrdiff_t bytes)>;

    /// What the room may keep for latecomers: its views, their settled states and its history.
    struct Bounds {
        size_t participants = 16;
        size_t keptBytes = 256 << 10;
    };

    explicit Room(Bounds bounds, Charge charge = {});

    /// Why nobody more can join, if so.
    std::optional<wire::Failure> Refusal() const;
    /// The first to join is the master.
    ParticipantId Join(int32_t role, Deliver deliver);
    void Leave(ParticipantId participant);
    /// Why the sender must go, if so: what they would have the room keep is beyond its bounds.
    std::optional<wire::Failure> Receive(ParticipantId sender, wire::Message message);
    bool empty() const { return members_.empty(); }
    /// Roughly the memory that the room keeps for latecomers.
    size_t keptBytes() const { return kept_; }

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

    using Verdict = std::optional<wire::Failure>;

    Verdict Handle(ParticipantId sender, wire::Load& load);
    Verdict Handle(ParticipantId sender, wire::Spawn& spawn);
    Verdict Handle(ParticipantId sender, wire::Call& call);
    Verdict Handle(ParticipantId sender, wire::Keep& keep);
    Verdict Handle(ParticipantId sender, wire::State& state);
    Verdict Handle(ParticipantId sender, wire::Voice& voice);
    /// The rest is for the relay to say.
    Verdict Handle(ParticipantId, auto&) { return std::nullopt; }

    /// Takes on so many bytes more, if the room and its creator's total have room for them.
    Verdict Keep(size_t bytes);
    void Release(size_t bytes);
    /// Counts afresh what is kept, after much has gone.
    void Recount();

    void ToAll(const wire::Packet& packet) const;
    void ToOthers(const wire::Packet& packet) const;
    void CatchUp(const Deliver& deliver) const;
    View* Find(ViewId id);

    Bounds bounds_;
    Charge charge_;
    size_t kept_ = 0;
    std::map<ParticipantId, Member> members_;
    ParticipantId lastParticipant_ = kNobody;
    wire::Load load_;
    /// The spawns and the buffered calls of the present scene, in their order.
    std::vector<wire::Packet> history_;
    std::map<ViewId, View> views_;
};

}  // namespace varnel::relay
