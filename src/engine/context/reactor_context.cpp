/*
 * Registers the shared clip bank and prepares the reactor contexts at their start.
 */
#include "engine/context/reactor_context.h"

#include "platform/platform.h"

namespace varnel {

REGISTER_TYPE(VarnelReactor_Sounds);

// This replaces the base's start without calling it, so it has to call `HideAll` itself.
void ReactorContext::OnStart() {
    HideAll();
    // Outside a session, or without a local rig, the rig and teleporter from the scene stay.
    if (PlayerRig* rig = InSession() ? PlayerRig::Local() : nullptr) {
        playerRig = rig;
        teleporter = rig->GetTeleporter();
    }
}

}  // namespace varnel
