#pragma once

#include "engine/context/sim_script.h"
#include "engine/context/varnel_reactor_sounds.h"
#include "engine/interaction/player_rig.h"
#include "engine/ui/persistent_menu_handler.h"
#include "runtime/toolkit/boolean_action.h"
#include "runtime/toolkit/interactable.h"

namespace varnel {

/// What the contexts inside the reactor and on top of it have in common.
class ReactorContext : public SimScript {
public:
    FIELD(Ref<VarnelReactor_Sounds>, sounds);

    FIELD(Ref<Teleporter>, instantTeleporter);
    /// In a session these two are replaced by the local rig's.
    FIELD(Ref<Teleporter>, teleporter);
    FIELD(Ref<PlayerRig>, playerRig);

    /// The instruction panel, and the switch of the ray that works it.
    FIELD(Ref<Object>, UIPanelM3);
    FIELD(Ref<BooleanAction>, raycastAction);
    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);

    FIELD(Ref<Interactable>, cleaningCloth);
    FIELD(Ref<Object>, progressCircle);
    /// Carries the `SurfaceCleaner`.
    FIELD(Ref<Object>, dirtHandler);
    FIELD(Ref<Material>, dirtMaterial);

protected:
    void OnStart() override;
};

}  // namespace varnel
