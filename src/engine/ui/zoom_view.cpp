/*
 * Has the camera draw into a square texture shown by the surface's material.
 */
#include "engine/ui/zoom_view.h"

namespace varnel {

REGISTER_TYPE(ZoomView);

void ZoomView::OnCreate() {
    renderImage->material().SetTexture(zoomCamera->CreateTarget(textureSize, textureSize));
    zoomCamera->fieldOfView = CameraFOV;
}

}  // namespace varnel
