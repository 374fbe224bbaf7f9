#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/multiplayer/values.h"
#include "runtime/scene/component.h"

namespace varnel {

/// A remote call.
struct NetCall {
    std::string name;
    NetValues arguments;
    /// The relay vouches for these two.
    ParticipantId sender = kNobody;
    bool fromMaster = false;

    template <class T>
    const T& Get(size_t index) const {
        return ValueAt<T>(arguments, index);
    }
};

/// Whose calls of a name count.
enum class Caller { Anybody, Owner, Master };
constexpr const char* EnumNames(Caller) {
    return "Anybody Owner Master";
}

/// Who hears a call. A buffered one is also heard by those who join later.
enum class Audience { Others, All, AllBuffered };

/// A component whose state the view on its object streams from the owner to the others.
class NetObserved : public Component {
public:
    virtual NetValues WriteState() const = 0;
    virtual void ReadState(const NetValues& state) = 0;
};

/// An object's identity in a session, through which its components call their counterparts on the
/// other participants. A view that was not instantiated in a room, as in offline mode, has no id
/// and is the local user's; its calls reach nobody else. It works while its object is hidden.
class NetView : public Component {
public:
    ~NetView() override;

    /// The view with that id, or null.
    static NetView* Find(ViewId id);

    ViewId id() const { return id_; }
    ParticipantId owner() const { return owner_; }
    /// The local participant, by their number in this view's room.
    ParticipantId local() const { return local_; }
    /// Whether the local participant owns it.
    bool IsMine() const { return owner_ == local_; }
    Event<> OwnerChanged;

    /// Asks to own it, and to keep it until `LetGo`. The relay refuses while somebody else keeps
    /// it, and for a part of another participant's rig.
    void TakeOver() { Keeping(true); }
    /// Lets others take it over. Until one does, the owner stays.
    void LetGo() { Keeping(false); }

    /// The event that a remote call of this name raises here.
    Event<const NetCall&>& On(const std::string& call, Caller from = Caller::Anybody);
    /// Calls are reliable and keep their order. One to all has run here when this returns.
    void Call(std::string_view name, Audience audience, NetValues arguments = {});
    void CallOthers(std::string_view call, NetValues arguments = {}) {
        Call(call, Audience::Others, std::move(arguments));
    }
    /// From now on its calls run here alone: for a participant who only looks on.
    void Mute() { muted_ = true; }

    // The rest is for whatever carries the view's traffic.

    void Enroll(ViewId id, ParticipantId owner, ParticipantId local);
    void SetOwner(ParticipantId owner);
    /// Runs a call, unless nothing listens to it or its sender does not count.
    void Receive(const NetCall& call);
    /// Whether its sender is one whose calls count, where only `from` may make them.
    bool Counts(const NetCall& call, Caller from) const;
    Event<const NetCall&, Audience> Outgoing;
    Event<bool> Keeping;

private:
    struct Receiver {
        Caller from = Caller::Anybody;
        Event<const NetCall&> called;
    };

    std::map<std::string, Receiver, std::less<>> calls_;
    ViewId id_ = kNoView;
    ParticipantId owner_ = kNobody;
    ParticipantId local_ = kNobody;
    bool muted_ = false;
};

}  // namespace varnel
