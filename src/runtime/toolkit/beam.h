#pragma once

#include <span>
#include <vector>

#include "runtime/render/mesh_renderer.h"

namespace varnel {

/// Shows a pointer's line and the spot where it ends.
class Beam : public Component {
public:
    /// A rod of length and thickness one, along -Z.
    FIELD(std::shared_ptr<const Model>, segment);
    FIELD(Ref<Material>, material);
    FIELD(float, thickness, 0.004F);
    FIELD(Ref<MeshRenderer>, spot);

    /// With fewer than two points it shows nothing.
    void Show(std::span<const vec3> points, Color color);
    void Hide() { Show({}, {}); }

private:
    std::vector<Ref<MeshRenderer>> segments_;
};

}  // namespace varnel
