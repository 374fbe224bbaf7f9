/*
 * Carries grabs and touches between participants. A local event of the Interactable goes to
 * Mirror, which raises it here and sends it to the others; there Repeat finds the same hand by its
 * view id and raises the matching list.
 */
#include "net/interactable_event_sync.h"

#include "platform/platform.h"
#include "runtime/core/log.h"

namespace varnel {

REGISTER_TYPE(InteractableEventSync);

void InteractableEventSync::Validate() {
    interactable = object().Get<Interactable>();
    interactable->Grabbed.Add(this, &InteractableEventSync::OnGrab);
    interactable->Ungrabbed.Add(this, &InteractableEventSync::OnUnrab);
    interactable->Touched.Add(this, &InteractableEventSync::OnTouched);
    interactable->Untouched.Add(this, &InteractableEventSync::OnUntouched);

    netView = object().Get<NetView>();
    netView->On("OnGrabRPC").Add(this, &InteractableEventSync::OnGrabRPC);
    netView->On("OnUngrabRPC").Add(this, &InteractableEventSync::OnUngrabRPC);
    netView->On("OnTouchedRPC").Add(this, &InteractableEventSync::OnTouchedRPC);
    netView->On("OnUntouchedRPC").Add(this, &InteractableEventSync::OnUntouchedRPC);
}

void InteractableEventSync::Mirror(ListenerList<Interactor&>& list, std::string_view call,
                                   Interactor& hand) {
    list(hand);
    // Only the others are called, because the list has already been raised here. Outside a session
    // nothing is sent.
    if (InSession()) netView->CallOthers(call, {hand.object().Get<NetView>().id()});
}

// A hand is its rig's, and a rig is never taken over, so only the hand's owner moves it.
void InteractableEventSync::Repeat(ListenerList<Interactor&>& list, const NetCall& call) {
    const NetView* view = NetView::Find(call.Get<ViewId>(0));
    Interactor* hand = view ? view->object().FindInParents<Interactor>() : nullptr;
    // An unknown view id also ends here, since it leaves the hand null; view can be used below.
    if (!hand) return;
    if (view->owner() != call.sender) {
        return log::Warning("Participant {} sent '{}' for the hand of participant {}; dropped",
                            call.sender, call.name, view->owner());
    }
    // Raises the list directly and not through Mirror, so a received event is not sent out again.
    list(*hand);
}

}  // namespace varnel
