#pragma once

#include "runtime/toolkit/stick_joint.h"

namespace varnel {

/// Turns the tilt of a grabbed stick into two values from -1 to 1, in steps of a tenth.
class JoystickBase : public Component {
public:
    /// With the horizontal and the vertical value.
    using AxesEvent = Event<float, float>;
    FIELD(AxesEvent, ValueChanged);
    /// The stick, along its forward axis.
    FIELD(Ref<Object>, rotator);
    /// The tilt, in degrees, that gives a full vertical and a full horizontal value.
    FIELD(float, angularLimitX, 30.0F);
    FIELD(float, angularLimitZ, 30.0F);

    virtual void OnGrab() { isGrabbed = true; }
    virtual void OnUnGrab() { isGrabbed = false; }
    /// Whether it is held or still on its way back; it then takes a step of that way.
    bool CheckMoving();
    static float NormalizeAxis(float value, float min, float max);
    SCENE_ACTION(OnGrab);
    SCENE_ACTION(OnUnGrab);

    float HorizontalAxis = 0;
    float VerticalAxis = 0;

protected:
    void OnUpdate() override;
    virtual void Reset() {}
    virtual void GetAxisValue();

    bool isGrabbed = false;
    bool isMoving = false;
    vec3 curRot{0};
};

/// A joystick that a joint tilts and brings back.
class JoystickJointBased : public JoystickBase {
public:
    FIELD(Ref<StickJoint>, joint);

protected:
    void OnStart() override;
};

/// A joystick that looks at a free handle, which glides back when it is let go.
class JoystickTranformBased : public JoystickBase {
public:
    FIELD(Ref<Object>, lookAt);
    /// The seconds that the way back takes.
    FIELD(float, resetDelay, 0.3F);

    void OnUnGrab() override;

protected:
    void OnStart() override { initialPosition = lookAt->position(); }
    void OnUpdate() override;
    void Reset() override;

private:
    vec3 initialPosition{0};
    float distance = 0;
};

}  // namespace varnel
