/*
 * Each blend is a coroutine that changes one weight per frame, then raises blendAnim here and
 * sends blendAnimRPC through the NetView.
 */
#include "engine/interaction/blend_shapes.h"

#include "platform/platform.h"
#include "runtime/core/clock.h"

namespace varnel {

REGISTER_TYPE(BlendShapes);

void BlendShapes::OnCreate() {
    netView = object().Find<NetView>();
    if (netView) netView->On("blendAnimRPC").Add(this, &BlendShapes::blendAnimRPC);
}

Task BlendShapes::Blend(Ref<MeshRenderer> mesh, int index, float from, float to) {
    for (float weight = from; weight >= 0 && weight <= 100; weight += (to - from) * FrameTime()) {
        mesh->SetBlendShapeWeight(index, weight);
        co_await NextFrame();
    }
    // The loop ends on the first step outside 0 to 100 without showing it, so the exact end is set
    // here.
    mesh->SetBlendShapeWeight(index, to);
    blendAnim();
    TellOthers(netView, "blendAnimRPC");
}

}  // namespace varnel
