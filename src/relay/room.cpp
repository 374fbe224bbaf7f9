#include "relay/room.h"

namespace varnel::relay {

std::optional<wire::Failure> Room::Refusal() const {
    if (!members_.contains(kMaster)) return wire::Failure::NoSuchRoom;
    if (members_.size() >= mostParticipants_ || lastParticipant_ == wire::kLastParticipant)
        return wire::Failure::RoomFull;
    return std::nullopt;
}

ParticipantId Room::Join(int32_t role, Deliver deliver) {
    const ParticipantId newcomer = ++lastParticipant_;
    deliver({wire::Entered{newcomer, kMaster}});
    CatchUp(deliver);
    ToAll({wire::Arrived{role}, newcomer});
    members_[newcomer] = {role, std::move(deliver), newcomer * wire::kViewsPerParticipant};
    return newcomer;
}

void Room::CatchUp(const Deliver& deliver) const {
    for (const auto& [id, member] : members_) deliver({wire::Arrived{member.role}, id});
    if (load_.number > 0) deliver({load_, kMaster});
    for (const wire::Packet& packet : history_) deliver(packet);
    for (const auto& [id, view] : views_) {
        if (view.owner != id / wire::kViewsPerParticipant) deliver({wire::Owned{id}, view.owner});
        if (view.settled) deliver({*view.settled, view.owner});
    }
}

void Room::Leave(ParticipantId participant) {
    members_.erase(participant);
    if (members_.empty()) return;
    const ParticipantId heir = members_.begin()->first;
    std::erase_if(history_, [&](const auto& packet) { return packet.sender == participant; });
    std::erase_if(views_, [&](const auto& entry) {
        return entry.second.ofRig && entry.second.owner == participant;
    });
    for (auto& [id, view] : views_) {
        if (view.owner == participant) view = {heir, false};
    }
    ToAll({wire::Left{heir}, participant});
}

void Room::Receive(ParticipantId sender, wire::Message message) {
    std::visit([&](auto& any) { Handle(sender, any); }, message);
}

void Room::Handle(ParticipantId sender, wire::Load& load) {
    if (sender != kMaster || load_.number == INT32_MAX) return;
    load_ = {load.scene, load_.number + 1};
    history_.clear();
    views_.clear();
    for (auto& [id, member] : members_) {
        member.hasRig = false;
        member.spawns = member.bufferedCalls = 0;
    }
    ToAll({load_, sender});
}

void Room::Handle(ParticipantId sender, wire::Spawn& spawn) {
    Member& member = members_.at(sender);
    const bool entitled = spawn.rig ? !member.hasRig : sender == kMaster;
    const bool modest = spawn.views >= 0 && member.spawns < kMostSpawns &&
                        spawn.views <= (spawn.rig ? kMostRigViews : kMostViews);
    if (!entitled || !modest || spawn.load != load_.number || spawn.firstView < member.nextView ||
        spawn.firstView > (sender + 1) * wire::kViewsPerParticipant - spawn.views)
        return;
    member.hasRig |= spawn.rig;
    ++member.spawns;
    member.nextView = spawn.firstView + spawn.views;
    for (ViewId id = spawn.firstView; id < member.nextView; ++id) views_[id] = {sender, spawn.rig};
    ToOthers(history_.emplace_back(wire::Packet{spawn, sender}));
}

void Room::Handle(ParticipantId sender, wire::Call& call) {
    if (!Find(call.view)) return;
    size_t& buffered = members_.at(sender).bufferedCalls;
    if (call.buffered && buffered < kMostBufferedCalls) {
        ++buffered;
        history_.emplace_back(wire::Packet{call, sender});
    }
    ToOthers({std::move(call), sender});
}

void Room::Handle(ParticipantId sender, wire::Keep& keep) {
    View* view = Find(keep.view);
    if (!view || view->ofRig) return;
    if (view->owner == sender) {
        view->kept = keep.keep;
    } else if (keep.keep && !view->kept) {
        *view = {.owner = sender, .ofRig = false, .kept = true};
        ToAll({wire::Owned{keep.view}, sender});
    }
}

void Room::Handle(ParticipantId sender, wire::State& state) {
    View* view = Find(state.view);
    if (!view || view->owner != sender) return;
    if (state.settled) view->settled = state;
    ToOthers({std::move(state), sender});
}

void Room::ToAll(const wire::Packet& packet) const {
    for (const auto& [id, member] : members_) member.deliver(packet);
}

void Room::ToOthers(const wire::Packet& packet) const {
    for (const auto& [id, member] : members_) {
        if (id != packet.sender) member.deliver(packet);
    }
}

Room::View* Room::Find(ViewId id) {
    const auto found = views_.find(id);
    return found == views_.end() ? nullptr : &found->second;
}

}  // namespace varnel::relay
