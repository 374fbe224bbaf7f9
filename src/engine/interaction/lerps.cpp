/*
 * Both components advance a little in each OnUpdate, scaled by frame time, until they are within a
 * small tolerance of the target. LerpPos keeps running after arrival until it is switched off,
 * whereas LerpScale ends its run and disables itself once the whole list has arrived.
 */
#include "engine/interaction/lerps.h"

#include "runtime/core/clock.h"

namespace varnel {
namespace {

bool Arrived(vec3 a, vec3 b) {
    return glm::distance(a, b) < 1e-5F;
}

}  // namespace

REGISTER_TYPE(LerpPos);
REGISTER_TYPE(LerpScale);

void LerpPos::ActiveLerp(bool lp) {
    // Only a change from off to on raises Started; switching on again while running does nothing
    // more.
    if (!std::exchange(checklerp, lp) && lp) Started();
}

void LerpPos::OnUpdate() {
    if (checklerp) lerpPosition();
}

void LerpPos::lerpPosition() {
    BB_Basket->SetPosition(
        MoveTowards(BB_Basket->position(), target->position(), Ttime * FrameTime()));
    if (!Arrived(BB_Basket->position(), target->position())) return;
    log::Info("Lerped");
    PosLerp();
}

void LerpScale::Run(vec3 scale, std::vector<Ref<Object>> objects, bool istrue, Mode how,
                    float rate) {
    targetScale = scale;
    // Needed because a finished run leaves the component disabled.
    SetEnabled(true);
    currentgameobj = std::move(objects);
    speed = rate;
    mode = how;
    IsActive = istrue;
}

void LerpScale::OnUpdate() {
    if (!IsActive) return;
    const float step = speed * FrameTime();
    bool allArrived = true;
    for (const Ref<Object>& object : currentgameobj) {
        const vec3 scale = object->localScale();
        // At speed 2 and a frame of 0.1 seconds, each step covers a fifth of what is left: from 1
        // toward 2 it goes to 1.2, then 1.36. The cap at 1 keeps a long frame from overshooting.
        const vec3 eased = scale + (targetScale - scale) * std::min(1.0F, step);
        // At short frames the last eased steps are too small for a float, and would never arrive.
        const vec3 next = mode == Mode::MoveTowards    ? MoveTowards(scale, targetScale, step)
                          : eased == scale && step > 0 ? targetScale
                                                       : eased;
        object->SetLocalScale(next);
        allArrived = allArrived && Arrived(next, targetScale);
    }
    if (!allArrived) return;
    // Idle before the callback, so that this may start the next run.
    IsActive = false;
    SetEnabled(false);
    LerpComplete();
}

}  // namespace varnel
