#include "net/snap_zone_sync.h"

#include "net/net_ownership_transfer.h"
#include "platform/platform.h"
#include "runtime/core/log.h"

namespace varnel {

REGISTER_TYPE(SnapZoneSync);

void SnapZoneSync::Validate() {
    snapZone = object().Get<SnapZone>();
    netView = object().Get<NetView>();
    netView->On("OnSnapRPC").Add(this, &SnapZoneSync::OnSnapRPC);
    netView->On("OnUnsnapRPC").Add(this, &SnapZoneSync::OnUnsnapRPC);
    netView->On("OnEnterRPC").Add(this, &SnapZoneSync::OnEnterRPC);
    netView->On("OnExitRPC").Add(this, &SnapZoneSync::OnExitRPC);
}

void SnapZoneSync::OnSnapped(Object& part) {
    if (auto* transfer = part.Find<NetOwnershipTransfer>())
        takenByAnother_ = transfer->Grabbed.Add(snapZone.get(), &SnapZone::Unsnap);
    Mirror(Snapped, "OnSnapRPC", part);
}

void SnapZoneSync::OnUnsnapped(Object& part) {
    takenByAnother_.Remove();
    Mirror(Unsnapped, "OnUnsnapRPC", part);
}

void SnapZoneSync::Mirror(ListenerList<Object&>& list, std::string_view call, Object& part) {
    list(part);
    if (InSession()) netView->CallOthers(call, {part.Get<NetView>().id()});
}

// Another copy's zone takes only what this one would, so a part that does not fit is not heard.
void SnapZoneSync::Repeat(ListenerList<Object&>& list, const NetCall& call) {
    const NetView* view = NetView::Find(call.Get<ViewId>(0));
    if (!view) return;
    const auto* part = view->object().Find<Interactable>();
    if (!part || !snapZone->Accepts(*part)) {
        return log::Warning("Participant {} sent '{}' for '{}', which '{}' does not take; dropped",
                            call.sender, call.name, view->object().name(), object().name());
    }
    list(view->object());
}

}  // namespace varnel
