#pragma once

#include "runtime/multiplayer/net_view.h"
#include "runtime/toolkit/pointer.h"

namespace varnel {

/// Raises the events of a pointer, whichever participant points. What is pointed at is known to the
/// others when it is, or stands below, an object with a network view.
class PointerEventSync : public Component {
public:
    using List = ListenerList<const PointerEventData&>;

    /// That of its own object, unless the scene names one, such as the local rig's.
    FIELD(Ref<Pointer>, pointer);
    FIELD(List, Activated);
    FIELD(List, Deactivated);
    FIELD(List, Entered);
    FIELD(List, Exited);
    /// Never raised: it would be a call in every frame.
    FIELD(List, HoverChanged);
    FIELD(List, Selected);

    void Validate() override;

private:
    void OnActivatedRPC(const NetCall& call) { Activated(Unpack(call)); }
    void OnDeactivatedRPC(const NetCall& call) { Deactivated(Unpack(call)); }
    void OnEnteredRPC(const NetCall& call) { RepeatOnTarget(Entered, call); }
    void OnExitedRPC(const NetCall& call) { RepeatOnTarget(Exited, call); }
    void OnSelectedRPC(const NetCall& call) { RepeatOnTarget(Selected, call); }

    void Mirror(Event<const PointerEventData&>& source, List& list, const std::string& call,
                void (PointerEventSync::*receiver)(const NetCall&));
    static PointerEventData Unpack(const NetCall& call);
    static void RepeatOnTarget(List& list, const NetCall& call);
};

}  // namespace varnel
