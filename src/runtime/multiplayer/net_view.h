#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/scene/component.h"

namespace varnel {

/// An object's identity in a session, through which its components call their counterparts on the
/// other participants. Outside a room a call reaches nobody.
class NetView : public Component {
public:
    /// Whether the local participant owns it.
    bool IsMine() const { return mine; }

    /// The event that a remote call of this name raises here.
    Event<>& On(const std::string& call) { return calls_[call]; }
    /// Sends a call without arguments to the other participants, not buffered.
    void CallOthers(std::string_view call) { Outgoing(call); }
    /// Runs a call from another participant. One that nothing listens to is dropped.
    void Receive(std::string_view call);

    /// The calls that leave, for whatever carries them.
    Event<std::string_view> Outgoing;
    bool mine = true;

private:
    std::map<std::string, Event<>, std::less<>> calls_;
};

}  // namespace varnel
