#include "engine/interaction/joysticks.h"

#include <cmath>

#include "runtime/core/clock.h"

namespace varnel {
namespace {

// Halves go to the even tenth. The angle comes out of a rotation, so its noise is dropped first.
float Tenths(float angle, float limit) {
    const float tenths = std::clamp(angle / limit, -1.0F, 1.0F) * 10;
    return std::nearbyint(std::round(tenths * 1000) / 1000) / 10;
}

}  // namespace

REGISTER_TYPE(JoystickBase);
REGISTER_TYPE(JoystickJointBased);
REGISTER_TYPE(JoystickTranformBased);

bool JoystickBase::CheckMoving() {
    if (isGrabbed) return true;
    if (HorizontalAxis == 0 && VerticalAxis == 0) return false;
    Reset();
    return true;
}

float JoystickBase::NormalizeAxis(float value, float min, float max) {
    return std::clamp(value / (max - min) * 2, -1.0F, 1.0F);
}

void JoystickBase::OnUpdate() {
    isMoving = CheckMoving();
    if (!isMoving) return;
    const vec2 before(HorizontalAxis, VerticalAxis);
    GetAxisValue();
    if (before != vec2(HorizontalAxis, VerticalAxis)) ValueChanged(HorizontalAxis, VerticalAxis);
}

void JoystickBase::GetAxisValue() {
    curRot = vec3(vec2(EulerAngles(rotator->localRotation())), 0);
    // Adding zero turns a negative zero, which would show as "-0.0", into a plain one.
    VerticalAxis = Tenths(curRot.x, angularLimitX) + 0.0F;
    HorizontalAxis = -Tenths(curRot.y, angularLimitZ) + 0.0F;
}

void JoystickJointBased::OnStart() {
    joint->lowAngularXLimit = -angularLimitX;
    joint->highAngularXLimit = angularLimitX;
    joint->angularYLimit = joint->angularZLimit = angularLimitZ;
}

void JoystickTranformBased::OnUnGrab() {
    JoystickBase::OnUnGrab();
    distance = glm::distance(lookAt->position(), initialPosition);
    lookAt->SetRotation(kNoRotation);
}

void JoystickTranformBased::OnUpdate() {
    if (isMoving) {
        // In its parent's space, so that a stick that stands upright has no axis to flip about.
        const vec3 toHandle = rotator->pose().Inverse() * lookAt->position();
        rotator->SetLocalRotation(LookRotation(rotator->localRotation() * toHandle));
    }
    JoystickBase::OnUpdate();
    const vec3 limits(angularLimitX, angularLimitZ, 0);
    curRot = glm::clamp(curRot, -limits, limits);
    rotator->SetLocalRotation(Euler(curRot));
}

void JoystickTranformBased::Reset() {
    const float step = resetDelay > 0 ? distance / resetDelay * FrameTime() : kInfinity;
    lookAt->SetPosition(MoveTowards(lookAt->position(), initialPosition, step));
}

}  // namespace varnel
