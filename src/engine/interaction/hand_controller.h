#pragma once

#include "engine/interaction/hand_types.h"
#include "runtime/toolkit/animator.h"
#include "runtime/toolkit/interactable.h"

namespace varnel {

/// Shapes a hand's model after its controller and after the part that it holds.
class HandController : public Component {
public:
    FIELD(varnel::HandType, HandType, varnel::HandType::None);
    /// Holds the hand's model.
    FIELD(Ref<Object>, handGfxContainer);
    FIELD(Ref<Interactor>, handInteractor);
    FIELD(bool, EnableFingerColliders, true);

    /// Gives an object this scale in the world.
    static void SetGlobalScale(Object& object, vec3 scale);

    /// That of the model that is shown.
    Ref<Animator> animator;

protected:
    void OnCreate() override;

private:
    void Animate(std::string_view parameter, float value);
    void OnGrab(Interactable& interactable);
    void OnUngrab(Interactable& interactable);
    void PutModelBelow(Object& parent, vec3 scale);
    void SetPose(const Interactable& interactable, float value);

    Pose orgHandPose;
    vec3 orgScale{1};
    Ref<Object> orgHandGfxParent;
};

}  // namespace varnel
