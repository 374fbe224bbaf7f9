#pragma once

#include "runtime/multiplayer/net_view.h"
#include "runtime/toolkit/interactable.h"

namespace varnel {

/// Marks an object that the local participant is touching.
class InteractableOwnerTag : public Component {};

/// Gives a part to the participant who touches it, and locks it for the others meanwhile. When two
/// touch it at once, the relay gives it to one, and it leaves the other's hand.
class NetOwnershipTransfer : public Component {
public:
    /// Raised when another participant grabs it.
    FIELD(ListenerList<>, Grabbed);

    /// The scene binds these to the part's events.
    void OnGrab() { netView->CallOthers("GrabRpc"); }
    void OnTouch();
    void OnUntouch();
    SCENE_ACTION(OnGrab);
    SCENE_ACTION(OnTouch);
    SCENE_ACTION(OnUntouch);

    void Validate() override;

protected:
    void OnUpdate() override;

private:
    void GrabRpc() { Grabbed(); }
    void DisableGrab() { interactable->SetInOtherHands(true); }
    void EnableGrab() { interactable->SetInOtherHands(false); }
    Task LetGoAtRest();

    Ref<Interactable> interactable;
    Ref<NetView> netView;
    int hands_ = 0;
    Task lettingGo_;
};

}  // namespace varnel
