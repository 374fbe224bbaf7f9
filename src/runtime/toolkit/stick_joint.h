#pragma once

#include "runtime/toolkit/interactable.h"

namespace varnel {

/// The joint of a joystick. Its object's forward axis is the stick, which tilts toward the hand on
/// the handle, within limits, and springs back upright.
class StickJoint : public Component {
public:
    FIELD(Ref<Interactable>, handle);
    /// In degrees, about its own axes. The stick does not twist, so it stays within any Z limit.
    FIELD(float, lowAngularXLimit, -30.0F);
    FIELD(float, highAngularXLimit, 30.0F);
    FIELD(float, angularYLimit, 30.0F);
    FIELD(float, angularZLimit, 30.0F);

protected:
    void OnCreate() override { handle->followsHand = false; }
    void OnUpdate() override;
};

}  // namespace varnel
