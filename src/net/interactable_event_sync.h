#pragma once

#include "runtime/multiplayer/net_view.h"
#include "runtime/toolkit/interactable.h"

namespace varnel {

/// Raises the events of the part on its object, whichever participant's hand causes them.
class InteractableEventSync : public Component {
public:
    Ref<Interactable> interactable = Ref<Interactable>::ForField("interactable");
    FIELD(ListenerList<Interactor&>, Touched);
    FIELD(ListenerList<Interactor&>, Untouched);
    FIELD(ListenerList<Interactor&>, Grabbed);
    FIELD(ListenerList<Interactor&>, Ungrabbed);

    /// It connects here and not when it is first shown, since another copy may show it sooner.
    void Validate() override;

private:
    void OnGrab(Interactor& hand) { Mirror(Grabbed, "OnGrabRPC", hand); }
    void OnUnrab(Interactor& hand) { Mirror(Ungrabbed, "OnUngrabRPC", hand); }
    void OnTouched(Interactor& hand) { Mirror(Touched, "OnTouchedRPC", hand); }
    void OnUntouched(Interactor& hand) { Mirror(Untouched, "OnUntouchedRPC", hand); }
    void OnGrabRPC(const NetCall& call) { Repeat(Grabbed, call); }
    void OnUngrabRPC(const NetCall& call) { Repeat(Ungrabbed, call); }
    void OnTouchedRPC(const NetCall& call) { Repeat(Touched, call); }
    void OnUntouchedRPC(const NetCall& call) { Repeat(Untouched, call); }

    void Mirror(ListenerList<Interactor&>& list, std::string_view call, Interactor& hand);
    static void Repeat(ListenerList<Interactor&>& list, const NetCall& call);

    Ref<NetView> netView;
};

}  // namespace varnel
