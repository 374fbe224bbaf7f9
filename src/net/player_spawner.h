#pragma once

#include "runtime/scene/scene_loader.h"

namespace varnel {

/// Puts the local user's rig into a training scene. Templates name that rig "PlayerRig".
class PlayerSpawner : public Component {
public:
    /// The spawner of the scene that was created last.
    static inline Ref<PlayerSpawner> Instance;

    /// The rig of solo training, and the object that it stands below.
    FIELD(Template, SoloPlayerRig);
    FIELD(Ref<Object>, SpawnPosition);

    /// Empty until a rig has been spawned.
    Ref<Object> localPlayer = Ref<Object>::ForField("localPlayer");

protected:
    void OnCreate() override;
};

}  // namespace varnel
