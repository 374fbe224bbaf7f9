#pragma once

#include "runtime/multiplayer/net_view.h"
#include "runtime/render/mesh_renderer.h"

namespace varnel {

/// Runs a blend shape through its whole range in a second, by which parts grow into place.
class BlendShapes : public Component {
public:
    /// Raised at the end of every blend, and in a session also at the end of the others'.
    FIELD(Event<>, blendAnim);

    /// From weight 100 down to 0.
    void StartBlend(const Ref<MeshRenderer>& mesh, int index) { Blend(mesh, index, 100, 0); }
    void StartReverseBlend(const Ref<MeshRenderer>& mesh, int index) { Blend(mesh, index, 0, 100); }
    void blendAnimRPC() { blendAnim(); }

protected:
    void OnCreate() override;

private:
    Task Blend(Ref<MeshRenderer> mesh, int index, float from, float to);

    Ref<NetView> netView = Ref<NetView>::ForField("netView");
};

}  // namespace varnel
