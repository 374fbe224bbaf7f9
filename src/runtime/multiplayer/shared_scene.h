#pragma once

#include <functional>
#include <map>

#include "runtime/multiplayer/messages.h"
#include "runtime/multiplayer/net_view.h"
#include "runtime/scene/scene_loader.h"

namespace varnel {

/// The objects that the participants of a room have in common in one scene. It carries the calls,
/// the ownership and the streamed state of their views.
class SharedScene : public Owner {
public:
    SharedScene(wire::Entered room, std::function<void(wire::Message)> send)
        : room_(room), send_(std::move(send)) {}

    /// Makes an object of the local participant's here and on all the others. Its views are
    /// numbered from `nextView` on, which is moved past them.
    Object& Spawn(wire::Spawn spawn, ViewId& nextView, Placement placement);
    /// Sends the state of the local participant's views, when that is due.
    void Stream();
    /// The others are out of reach: their rigs go, and all that stays is the local user's.
    void GoOnAlone();

    void Receive(ParticipantId sender, const wire::Spawn& spawn);
    void Receive(ParticipantId sender, const wire::Call& call);
    void Receive(ParticipantId sender, const wire::Owned& owned);
    void Receive(ParticipantId sender, const wire::State& state);
    void Receive(ParticipantId sender, const wire::Left& left);

private:
    struct Entry {
        Ref<NetView> view;
        std::vector<Ref<NetObserved>> observed;
        /// What was last sent, and whether the others are sure to get it.
        std::vector<NetValues> sent;
        bool settled = true;
        /// The newest state of the present owner's that has been read.
        int32_t heard = 0;

        std::vector<NetValues> State() const;
    };

    void Enroll(const std::vector<NetView*>& views, ViewId first, ParticipantId owner);
    /// With `settle`, it does not wait to see whether a change goes on.
    void SendState(Entry& entry, bool settle);
    static void SetOwner(Entry& entry, ParticipantId owner);
    Entry* Find(ViewId id);

    wire::Entered room_;
    std::function<void(wire::Message)> send_;
    std::map<ViewId, Entry> entries_;
    std::map<ParticipantId, Ref<Object>> rigs_;
    int32_t sequence_ = 0;
    double nextStream_ = 0;
};

}  // namespace varnel
