/*
 * Keeps the views of one scene in step between participants: `entries_` maps a view's number to
 * the view and its observed components, and what goes out passes through `send_`. Making an object
 * here and receiving a spawn both lead to `Enroll`, which numbers the views and ties their events
 * to the wire. From then on `Stream` sends the state of local views, while the `Receive` overloads
 * apply what others send. State counts only from a view's present owner, so `SetOwner` decides
 * whose is read.
 */
#include "runtime/multiplayer/shared_scene.h"

#include "runtime/core/clock.h"

namespace varnel {
namespace {

constexpr double kStreamInterval = 0.05;

}  // namespace

Object& SharedScene::Spawn(wire::Spawn spawn, ViewId& nextView, Placement placement) {
    // The others must hear of it before any call that its creation hooks make.
    placement.prepare = [&](Object& object) {
        const auto views = object.FindAll<NetView>(Hidden::Include);
        spawn.views = static_cast<int32_t>(views.size());
        // With `nextView` at 7 and three views, `firstView` becomes 7 and `nextView` 10.
        spawn.firstView = std::exchange(nextView, nextView + spawn.views);
        spawn.position = object.position();
        spawn.rotation = object.rotation();
        send_(spawn);
        Enroll(views, spawn.firstView, room_.you);
    };
    return SceneLoader::Get().Instantiate(Template{spawn.name}, placement);
}

void SharedScene::Receive(ParticipantId sender, const wire::Spawn& spawn) {
    if (spawn.rig && rigs_.contains(sender)) return;
    const auto prepare = [&](Object& object) {
        const auto views = object.FindAll<NetView>(Hidden::Include);
        // Both sides number the views by their order, so the counts must agree. The upper limit
        // keeps the numbering from overflowing: with three views the highest first number is
        // INT32_MAX - 3, and the last `++id` in `Enroll` ends at INT32_MAX.
        if (std::ssize(views) != spawn.views || spawn.firstView <= kNoView ||
            spawn.firstView > INT32_MAX - spawn.views)
            throw Error("Participant {} has another version of '{}'", sender, spawn.name);
        Enroll(views, spawn.firstView, sender);
    };
    Object& object = SceneLoader::Get().Instantiate(
        Template{spawn.name}, {.pose = Pose{spawn.position, spawn.rotation}, .prepare = prepare});
    if (spawn.rig) rigs_[sender] = object;
}

void SharedScene::Enroll(const std::vector<NetView*>& views, ViewId first, ParticipantId owner) {
    for (ViewId id = first; NetView * view : views) {
        view->Enroll(id, owner, room_.you);
        Entry& entry = entries_[id] = {view};
        for (const auto& component : view->object().components()) {
            if (auto* observed = dynamic_cast<NetObserved*>(component.get()))
                entry.observed.emplace_back(observed);
        }
        // The state at enrolment counts as sent, so `Stream` stays quiet about a view until
        // something changes.
        entry.sent = entry.State();
        view->Outgoing.Add(this, [this, id](const NetCall& call, Audience audience) {
            send_(wire::Call{id, call.name, call.arguments, audience == Audience::AllBuffered});
        });
        view->Keeping.Add(this, [this, id](bool keep) {
            // The next owner starts from where this one has left it.
            if (Entry* kept = Find(id); kept && !keep) SendState(*kept, true);
            send_(wire::Keep{id, keep});
        });
        ++id;
    }
}

std::vector<NetValues> SharedScene::Entry::State() const {
    std::vector<NetValues> state;
    for (const Ref<NetObserved>& component : observed) state.push_back(component->WriteState());
    return state;
}

void SharedScene::Stream() {
    if (Now() < nextStream_) return;
    nextStream_ = Now() + kStreamInterval;
    // `SendState` uses the view unchecked, so entries whose view has gone must be erased first.
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.view; });
    for (auto& [id, entry] : entries_) SendState(entry, false);
}

void SharedScene::SendState(Entry& entry, bool settle) {
    if (!entry.view->IsMine() || entry.observed.empty()) return;
    std::vector<NetValues> state = entry.State();
    const bool changed = state != entry.sent;
    // A value that moves once and stops is sent twice: unsettled on the tick that finds the
    // change, settled on the next, and then no more.
    if (!changed && entry.settled) return;
    entry.settled = settle || !changed;
    entry.sent = state;
    send_(wire::State{entry.view->id(), ++sequence_, entry.settled, std::move(state)});
}

void SharedScene::Receive(ParticipantId sender, const wire::State& state) {
    Entry* entry = Find(state.view);
    // States can arrive late or out of order: once 8 has been read, 7 is dropped.
    if (!entry || entry->view->owner() != sender || state.sequence <= entry->heard ||
        state.components.size() != entry->observed.size())
        return;
    entry->heard = state.sequence;
    for (size_t i = 0; i < state.components.size(); ++i)
        entry->observed[i]->ReadState(state.components[i]);
}

void SharedScene::Receive(ParticipantId sender, const wire::Call& call) {
    if (const Entry* entry = Find(call.view))
        entry->view->Receive({call.name, call.arguments, sender, sender == room_.master});
}

void SharedScene::Receive(ParticipantId sender, const wire::Owned& owned) {
    if (Entry* entry = Find(owned.view)) SetOwner(*entry, sender);
}

void SharedScene::Receive(ParticipantId sender, const wire::Left& left) {
    // The rig goes before the loop, whose `destroyed()` test keeps objects that are on their way
    // out from passing to the heir.
    if (const auto rig = rigs_.extract(sender); rig && rig.mapped()) rig.mapped()->Destroy();
    for (auto& [id, entry] : entries_) {
        if (entry.view && entry.view->owner() == sender && !entry.view->object().destroyed())
            SetOwner(entry, left.heir);
    }
}

void SharedScene::GoOnAlone() {
    Expire();
    for (const auto& [participant, rig] : rigs_) {
        if (rig) rig->Destroy();
    }
    for (auto& [id, entry] : entries_) {
        if (entry.view && !entry.view->object().destroyed()) SetOwner(entry, room_.you);
    }
}

// The copies may differ after a change of hands, so the new owner tells all where it stands.
void SharedScene::SetOwner(Entry& entry, ParticipantId owner) {
    // Each participant counts its own sequence. If the old owner had reached 900 and the new one
    // is at 12, its states would be dropped without this reset.
    entry.heard = 0;
    entry.settled = false;
    entry.view->SetOwner(owner);
}

SharedScene::Entry* SharedScene::Find(ViewId id) {
    const auto found = entries_.find(id);
    return found != entries_.end() && found->second.view ? &found->second : nullptr;
}

}  // namespace varnel
