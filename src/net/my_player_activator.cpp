/*
 * Decides, when a rig is created, which of its parts run here. Without a session everything is
 * switched on; in one, the owner gets the controls and the admin panel depends on the user's role.
 */
#include "net/my_player_activator.h"

#include "platform/platform.h"
#include "runtime/multiplayer/multiplayer.h"
#include "runtime/physics/collider.h"

namespace varnel {

REGISTER_TYPE(MyPlayerActivator);

void MyPlayerActivator::OnCreate() {
    netView = object().Find<NetView>();
    if (!netView) return;
    if (!Platform::Instance) Multiplayer::Get().GoOffline();
    if (!InSession()) return ActivateAll();

    AdminPanel->SetActive(Platform::Instance->userRole.Get() == e_UserRole::trainer);
    if (netView->IsMine()) return ActivateControls();
    // The rig belongs to another participant: its controls are not switched on, and its colliders
    // go off, those on hidden objects included.
    for (Collider* collider : object().FindAll<Collider>(Hidden::Include))
        collider->SetEnabled(false);
}

void MyPlayerActivator::ActivateControls() {
    for (const Ref<Object>& part : {CameraProcessor, InputSystem, Input, Locomotors, Pointers,
                                    LeftInteractorInternal, RightInteractorInternal})
        part->SetActive(true);
}

void MyPlayerActivator::ActivateAll() {
    ActivateControls();
    AdminPanel->SetActive(true);
}

}  // namespace varnel
