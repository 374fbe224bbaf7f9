#pragma once

#include "engine/interaction/hand_types.h"
#include "runtime/toolkit/interactable.h"

namespace varnel {

/// Gives a part a place for each hand's model, and lets go when the real hand is pulled away from
/// it.
class SnapAttach : public Component {
public:
    FIELD(Ref<Object>, SnapAttachTransform_LeftHand);
    FIELD(Ref<Object>, SnapAttachTransform_RightHand);
    FIELD(float, grabDistance, 0.3F);

    Object& PointFor(HandType hand) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Interactable> interactable;
    HandType hand_ = HandType::None;
};

}  // namespace varnel
