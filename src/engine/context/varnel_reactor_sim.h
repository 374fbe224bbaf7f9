#pragma once

#include "engine/context/module10_references.h"
#include "engine/context/module11_references.h"
#include "engine/context/module3_references.h"
#include "engine/context/module9_references.h"
#include "engine/context/sim_script.h"
#include "engine/context/varnel_reactor_sounds.h"
#include "engine/interaction/blend_shapes.h"
#include "engine/interaction/player_rig.h"
#include "engine/ui/persistent_menu_handler.h"
#include "runtime/toolkit/boolean_action.h"

namespace varnel {

/// The context of the modules inside the reactor: what they share, and a group of references for
/// each. A simulation's template fills only those that its steps read.
class VarnelReactor_Sim :
    // One group a line, in the order of the modules.
    public Module3References,
    public Module9References,
    public Module10References,
    public Module11References,
    public SimScript {
public:
    FIELD(Ref<VarnelReactor_Sounds>, sounds);
    FIELD(Clip, Blink);
    FIELD(Clip, Spawn);
    FIELD(Clip, ItemPlacement);
    FIELD(Clip, Placement);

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

    FIELD(Ref<BlendShapes>, bs);

protected:
    void OnStart() override;
};

}  // namespace varnel
