#include "net/snap_zone_sync.h"

#include "net/net_ownership_transfer.h"
#include "platform/platform.h"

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

void SnapZoneSync::Repeat(ListenerList<Object&>& list, const NetCall& call) {
    if (const NetView* view = NetView::Find(call.Get<ViewId>(0))) list(view->object());
}

}  // namespace varnel
