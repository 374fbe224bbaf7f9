#include "net/net_ownership_transfer.h"

#include "net/snap_zone_sync.h"
#include "runtime/core/clock.h"

namespace varnel {
namespace {

constexpr float kSeatTolerance = 0.001F;

}  // namespace

REGISTER_TYPE(InteractableOwnerTag);
REGISTER_TYPE(NetOwnershipTransfer);

void NetOwnershipTransfer::Validate() {
    interactable = object().Get<Interactable>();
    netView = object().Get<NetView>();
    netView->On("GrabRpc", Caller::Owner).Add(this, &NetOwnershipTransfer::GrabRpc);
    netView->On("DisableGrab", Caller::Owner).Add(this, &NetOwnershipTransfer::DisableGrab);
    netView->On("EnableGrab", Caller::Owner).Add(this, &NetOwnershipTransfer::EnableGrab);
    // This also ends the lock of a participant who has dropped out.
    netView->OwnerChanged.Add(this, &NetOwnershipTransfer::EnableGrab);
}

void NetOwnershipTransfer::OnTouch() {
    if (++hands_ > 1) return;
    lettingGo_.Cancel();
    netView->TakeOver();
    if (!object().Find<InteractableOwnerTag>()) object().Add<InteractableOwnerTag>();
    netView->CallOthers("DisableGrab", {netView->local()});
}

void NetOwnershipTransfer::OnUntouch() {
    if (hands_ == 0 || --hands_ > 0) return;
    if (auto* tag = object().Find<InteractableOwnerTag>()) object().Remove(*tag);
    lettingGo_ = LetGoAtRest();
}

// A part taken over on the way to its seat would stop short of it.
Task NetOwnershipTransfer::LetGoAtRest() {
    while (interactable->gliding()) co_await NextFrame();
    netView->CallOthers("EnableGrab", {netView->local()});
    netView->LetGo();
}

// A zone that is not mirrored hears of no snap on another copy, but it can see the part arrive.
void NetOwnershipTransfer::OnUpdate() {
    if (netView->IsMine() || interactable->grabbed()) return;
    SnapZone* zone = SnapZone::ThatWouldTake(*interactable);
    if (!zone || zone->object().Find<SnapZoneSync>()) return;
    if (glm::distance(zone->object().position(), object().position()) < kSeatTolerance)
        zone->Snap(*interactable);
}

}  // namespace varnel
