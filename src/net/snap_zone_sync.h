#pragma once

#include "runtime/multiplayer/net_view.h"
#include "runtime/toolkit/snap_zone.h"

namespace varnel {

/// Raises the events of the zone on its object, on whichever participant's copy they happen. The
/// other copies' zones take no part themselves: it comes to its seat by its streamed pose.
class SnapZoneSync : public Component {
public:
    FIELD(ListenerList<Object&>, Snapped);
    FIELD(ListenerList<Object&>, Unsnapped);
    FIELD(ListenerList<Object&>, Entered);
    FIELD(ListenerList<Object&>, Exited);
    Ref<SnapZone> snapZone = Ref<SnapZone>::ForField("snapZone");

    /// The scene binds these to the zone's events.
    void OnSnapped(Object& part);
    void OnUnsnapped(Object& part);
    void OnEntered(Object& part) { Mirror(Entered, "OnEnterRPC", part); }
    void OnExited(Object& part) { Mirror(Exited, "OnExitRPC", part); }
    SCENE_ACTION(OnSnapped);
    SCENE_ACTION(OnUnsnapped);
    SCENE_ACTION(OnEntered);
    SCENE_ACTION(OnExited);

    void Validate() override;

private:
    void OnSnapRPC(const NetCall& call);
    void OnUnsnapRPC(const NetCall& call) { Repeat(Unsnapped, call); }
    void OnEnterRPC(const NetCall& call) { Repeat(Entered, call); }
    void OnExitRPC(const NetCall& call) { Repeat(Exited, call); }

    void Mirror(ListenerList<Object&>& list, std::string_view call, Object& part);
    void Repeat(ListenerList<Object&>& list, const NetCall& call);
    /// The view of the part that a call names, where this zone would take that part.
    const NetView* Fitting(const NetCall& call) const;

    Ref<NetView> netView;
    Subscription takenByAnother_;
};

}  // namespace varnel
