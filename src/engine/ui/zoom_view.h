#pragma once

#include "runtime/render/camera.h"
#include "runtime/render/mesh_renderer.h"

namespace varnel {

/// Shows the picture of a magnifying camera on a surface.
class ZoomView : public Component {
public:
    FIELD(Ref<Camera>, zoomCamera);
    FIELD(Ref<MeshRenderer>, renderImage);
    /// In pixels a side.
    FIELD(int, textureSize, 256);
    FIELD(float, CameraFOV, 15.0F);

protected:
    void OnCreate() override;
};

}  // namespace varnel
