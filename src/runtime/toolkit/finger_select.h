#pragma once

#include "runtime/physics/collider.h"

namespace varnel {

/// Lets a finger press what the ray selects, such as a panel's target that looks like a button: a
/// free fingertip that comes in from its front selects it with that hand's straight pointer, as a
/// pull of the trigger on it would. Like the trigger, it selects only while that ray is switched
/// on.
class FingerSelect : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace varnel
