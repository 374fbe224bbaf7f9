#include "engine/context/varnel_reactor_sim.h"

#include "platform/platform.h"

namespace varnel {

REGISTER_TYPE(VarnelReactor_Sim);
REGISTER_TYPE(VarnelReactor_Sounds);

void VarnelReactor_Sim::OnStart() {
    HideAll();
    if (PlayerRig* rig = InSession() ? PlayerRig::Local() : nullptr) {
        playerRig = rig;
        teleporter = rig->GetTeleporter();
    }
}

}  // namespace varnel
