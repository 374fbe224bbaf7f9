#pragma once

#include "net/xr.h"
#include "runtime/multiplayer/net_view.h"

namespace varnel {

/// Moves an avatar's head and hands with its owner's. The owner does not see them; the others see
/// them moved by their network views.
class Player : public Component {
public:
    FIELD(Ref<Object>, head);
    FIELD(Ref<Object>, leftHand);
    FIELD(Ref<Object>, rightHand);
    /// Kept upright below the head, for the body to follow.
    FIELD(Ref<Object>, neck);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void HideOwnParts();
    Pose HandPose(const Object& tracked, float side) const;

    Ref<NetView> netView;
    Ref<Object> headRig;
    Ref<Object> rightHandRig;
    Ref<Object> leftHandRig;
    Ref<XR> rig;
};

}  // namespace varnel
