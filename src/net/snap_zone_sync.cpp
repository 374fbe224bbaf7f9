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

void SnapZoneSync::Repeat(ListenerList<Object&>& list, const NetCall& call) {
    if (const NetView* part = Fitting(call)) list(part->object());
}

// A part is seated by whoever lets go of it. That participant holds it, and so owns it: a touch
// hands it over, and the relay gives it to nobody else while it is held. Where nobody holds it,
// its owner is the last who did. A copy hears of a seat only while its own zone is open for the
// part, as the seating participant's was, so that none comes before its step or comes twice.
void SnapZoneSync::OnSnapRPC(const NetCall& call) {
    const NetView* part = Fitting(call);
    if (!part) return;
    if (part->owner() != call.sender) {
        return log::Warning("Participant {} sent '{}' for '{}', which participant {} has; dropped",
                            call.sender, call.name, part->object().name(), part->owner());
    }
    if (!snapZone->open()) {
        return log::Warning("Participant {} sent '{}' for '{}' while '{}' is closed; dropped",
                            call.sender, call.name, part->object().name(), object().name());
    }
    Snapped(part->object());
}

// Another copy's zone takes only what this one would, so a part that does not fit is not heard.
const NetView* SnapZoneSync::Fitting(const NetCall& call) const {
    const NetView* view = NetView::Find(call.Get<ViewId>(0));
    if (!view) return nullptr;
    const auto* part = view->object().Find<Interactable>();
    if (part && snapZone->Accepts(*part)) return view;
    log::Warning("Participant {} sent '{}' for '{}', which '{}' does not take; dropped",
                 call.sender, call.name, view->object().name(), object().name());
    return nullptr;
}

}  // namespace varnel
