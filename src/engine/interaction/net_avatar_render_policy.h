#pragma once

#include "engine/interaction/rig_helpers.h"
#include "runtime/multiplayer/net_view.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/ui/text.h"

namespace varnel {

/// Shows an avatar's body and name to all but its owner, and marks the trainer's on every screen.
class NetAvatarRenderPolicy : public Component {
public:
    FIELD(std::shared_ptr<const Model>, trainerMesh);
    FIELD(Ref<Material>, trainerMaterial);
    FIELD(Ref<Text>, userNameText);
    /// Carries the name.
    FIELD(Ref<Object>, namePlate);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdateUserNameRPC(const NetCall& call);
    bool IsTrainers() const;

    Ref<NetView> netView;
    Ref<MeshRenderer> renderer;
    Ref<FollowTransforms> followTransforms;
    bool inTheWay_ = false;
};

}  // namespace varnel
