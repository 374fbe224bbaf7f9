/*
 * Passes each participant's messages on to the others and stores what a latecomer needs. Receive
 * picks the Handle for the message's type; those for spawns, calls and states book the bytes
 * through Keep before they store anything, and Join replays the stored state through CatchUp.
 * Whatever adds to or takes from history_, views_ or load_ has to be matched by Keep, Release or
 * Recount, or kept_ and the creator's total go wrong.
 */
#include "relay/room.h"

namespace varnel::relay {
namespace {

// What the containers add to each element, about.
constexpr size_t kNodeBytes = 48;
constexpr size_t kBlockBytes = 16;

// A text shorter than the string object adds nothing, since its holder's sizeof counts the object;
// 40 characters add 40 + 16 = 56.
size_t BytesOf(const std::string& text) {
    return text.size() >= sizeof(std::string) ? text.size() + kBlockBytes : 0;
}

size_t BytesOf(const NetValues& values) {
    size_t bytes = values.empty() ? 0 : values.size() * sizeof(NetValue) + kBlockBytes;
    for (const NetValue& value : values) {
        if (const auto* text = std::get_if<std::string>(&value)) bytes += BytesOf(*text);
    }
    return bytes;
}

size_t BytesOf(const wire::State& state) {
    size_t bytes = state.components.size() * sizeof(NetValues) + kBlockBytes;
    for (const NetValues& values : state.components) bytes += BytesOf(values);
    return bytes;
}

size_t BytesOf(const wire::Packet& packet) {
    size_t bytes = sizeof packet + kBlockBytes;
    if (const auto* spawn = std::get_if<wire::Spawn>(&packet.message))
        bytes += BytesOf(spawn->name);
    if (const auto* call = std::get_if<wire::Call>(&packet.message))
        bytes += BytesOf(call->name) + BytesOf(call->arguments);
    return bytes;
}

}  // namespace

Room::Room(Bounds bounds, Charge charge) : bounds_(bounds), charge_(std::move(charge)) {}

std::optional<wire::Failure> Room::Refusal() const {
    // Ids are not reused, so once the master leaves nobody new gets in. A room that nobody has
    // joined yet answers the same.
    if (!members_.contains(kMaster)) return wire::Failure::NoSuchRoom;
    if (members_.size() >= bounds_.participants || lastParticipant_ == wire::kLastParticipant)
        return wire::Failure::RoomFull;
    return std::nullopt;
}

// Checks no limit itself; Refusal does. The newcomer enters members_ last, so ToAll tells only the
// earlier members of the arrival.
ParticipantId Room::Join(int32_t role, Deliver deliver) {
    const ParticipantId newcomer = ++lastParticipant_;
    deliver({wire::Entered{newcomer, kMaster}});
    CatchUp(deliver);
    ToAll({wire::Arrived{role}, newcomer});
    // Participant 3 numbers its views from 3 * kViewsPerParticipant to just below 4 times that, so
    // two participants' ids never meet.
    members_[newcomer] = {role, std::move(deliver), newcomer * wire::kViewsPerParticipant};
    return newcomer;
}

void Room::CatchUp(const Deliver& deliver) const {
    for (const auto& [id, member] : members_) deliver({wire::Arrived{member.role}, id});
    if (load_.number > 0) deliver({load_, kMaster});
    for (const wire::Packet& packet : history_) deliver(packet);
    // This follows history_, whose spawns bring in the views. Dividing an id gives its spawner, so
    // Owned goes out only where the owner is someone else.
    for (const auto& [id, view] : views_) {
        if (view.owner != id / wire::kViewsPerParticipant) deliver({wire::Owned{id}, view.owner});
        if (view.settled) deliver({*view.settled, view.owner});
    }
}

void Room::Leave(ParticipantId participant) {
    members_.erase(participant);
    if (members_.empty()) return Release(kept_);
    const ParticipantId heir = members_.begin()->first;
    // The master's spawns go too, though their views pass to the heir: Refusal turns latecomers
    // away once the master has left.
    std::erase_if(history_, [&](const auto& packet) { return packet.sender == participant; });
    std::erase_if(views_, [&](const auto& entry) {
        return entry.second.ofRig && entry.second.owner == participant;
    });
    for (auto& [id, view] : views_) {
        if (view.owner == participant) view = {heir, false};
    }
    Recount();
    ToAll({wire::Left{heir}, participant});
}

std::optional<wire::Failure> Room::Receive(ParticipantId sender, wire::Message message) {
    return std::visit([&](auto& any) { return Handle(sender, any); }, message);
}

Room::Verdict Room::Keep(size_t bytes) {
    // The room's bound is tested first, since a granted charge already counts in the creator's
    // total. With 262,000 bytes kept of 262,144, 144 more fit and 145 do not.
    if (kept_ + bytes > bounds_.keptBytes) return wire::Failure::SessionTooLarge;
    if (charge_ && !charge_(static_cast<std::ptrdiff_t>(bytes))) return wire::Failure::SiteFull;
    kept_ += bytes;
    return std::nullopt;
}

void Room::Release(size_t bytes) {
    kept_ -= bytes;
    if (charge_) charge_(-static_cast<std::ptrdiff_t>(bytes));
}

void Room::Recount() {
    size_t bytes = BytesOf(load_.scene) + views_.size() * (sizeof(View) + kNodeBytes);
    for (const wire::Packet& packet : history_) bytes += BytesOf(packet);
    for (const auto& [id, view] : views_) bytes += view.settled ? BytesOf(*view.settled) : 0;
    // Both are made signed before subtracting: going from 5,000 to 1,200 gives -3,800, where
    // unsigned numbers would wrap.
    if (charge_) charge_(static_cast<std::ptrdiff_t>(bytes) - static_cast<std::ptrdiff_t>(kept_));
    kept_ = bytes;
}

Room::Verdict Room::Handle(ParticipantId sender, wire::Load& load) {
    if (sender != kMaster || load_.number == INT32_MAX) return std::nullopt;
    load_ = {load.scene, load_.number + 1};
    history_.clear();
    views_.clear();
    // nextView is left as it is, so the new scene's views never repeat ids of the old one.
    for (auto& [id, member] : members_) {
        member.hasRig = false;
        member.spawns = member.bufferedCalls = 0;
    }
    Recount();
    ToAll({load_, sender});
    return std::nullopt;
}

Room::Verdict Room::Handle(ParticipantId sender, wire::Spawn& spawn) {
    Member& member = members_.at(sender);
    const bool entitled = spawn.rig ? !member.hasRig : sender == kMaster;
    const bool modest = spawn.views >= 0 && member.spawns < kMostSpawns &&
                        spawn.views <= (spawn.rig ? kMostRigViews : kMostViews);
    // A spawn meant for an earlier scene is dropped here. The last test subtracts views rather
    // than adding them to firstView, which could overflow: participant 2 with 32 views starts at 3
    // * kViewsPerParticipant - 32 at the latest.
    if (!entitled || !modest || spawn.load != load_.number || spawn.firstView < member.nextView ||
        spawn.firstView > (sender + 1) * wire::kViewsPerParticipant - spawn.views)
        return std::nullopt;
    wire::Packet packet{spawn, sender};
    const size_t views = static_cast<size_t>(spawn.views);
    if (const auto refusal = Keep(BytesOf(packet) + views * (sizeof(View) + kNodeBytes)))
        return refusal;
    member.hasRig |= spawn.rig;
    ++member.spawns;
    member.nextView = spawn.firstView + spawn.views;
    for (ViewId id = spawn.firstView; id < member.nextView; ++id) views_[id] = {sender, spawn.rig};
    ToOthers(history_.emplace_back(std::move(packet)));
    return std::nullopt;
}

Room::Verdict Room::Handle(ParticipantId sender, wire::Call& call) {
    if (!Find(call.view)) return std::nullopt;
    size_t& buffered = members_.at(sender).bufferedCalls;
    // Past the limit a buffered call still reaches those present, but latecomers will not get it.
    if (call.buffered && buffered < kMostBufferedCalls) {
        wire::Packet packet{call, sender};
        if (const auto refusal = Keep(BytesOf(packet))) return refusal;
        ++buffered;
        history_.push_back(std::move(packet));
    }
    ToOthers({std::move(call), sender});
    return std::nullopt;
}

Room::Verdict Room::Handle(ParticipantId sender, wire::Keep& keep) {
    View* view = Find(keep.view);
    if (!view || view->ofRig) return std::nullopt;
    if (view->owner == sender) {
        view->kept = keep.keep;
    } else if (keep.keep && !view->kept) {
        // Measured before the assignment wipes settled. The first to ask gets the view with kept
        // set, so a second asker is ignored.
        const size_t freed = view->settled ? BytesOf(*view->settled) : 0;
        *view = {.owner = sender, .ofRig = false, .kept = true};
        Release(freed);
        ToAll({wire::Owned{keep.view}, sender});
    }
    return std::nullopt;
}

Room::Verdict Room::Handle(ParticipantId sender, wire::State& state) {
    View* view = Find(state.view);
    if (!view || view->owner != sender) return std::nullopt;
    if (state.settled) {
        // Only the difference is booked: 300 bytes growing to 420 keep 120 more, and shrinking to
        // 200 release 100. A refused state is neither stored nor sent.
        const size_t before = view->settled ? BytesOf(*view->settled) : 0;
        const size_t after = BytesOf(state);
        if (after <= before) {
            Release(before - after);
        } else if (const auto refusal = Keep(after - before)) {
            return refusal;
        }
        view->settled = state;
    }
    ToOthers({std::move(state), sender});
    return std::nullopt;
}

Room::Verdict Room::Handle(ParticipantId sender, wire::Voice& voice) {
    ToOthers({voice, sender});
    return std::nullopt;
}

// A Deliver must not call Leave on this room: erasing the member being visited would invalidate
// the loop's iterator.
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
