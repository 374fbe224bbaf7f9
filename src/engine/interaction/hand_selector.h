#pragma once

#include <vector>

#include "engine/interaction/hand_types.h"
#include "runtime/toolkit/animator.h"

namespace varnel {

/// Holds the animator of the model that a hand shows.
class HandAnimation : public Component {
public:
    FIELD(varnel::HandType, HandType, varnel::HandType::None);

    void subAction() {}

    Ref<Animator> animator;

protected:
    void OnStart() override { animator = object().FindInChildren<Animator>(); }
};

/// Lets the right controller's primary button cycle through pairs of hand models.
class HandSelector : public Component {
public:
    /// Their children are the models, paired by their order.
    FIELD(Ref<Object>, LeftHandGfxContainer);
    FIELD(Ref<Object>, RightHandGfxContainer);
    FIELD(bool, ChangeHands, false);
    FIELD(int, _selectedHandGFX, 0);

    /// Past the last pair it shows the first.
    void ChangeHandModels(int childIndex);

protected:
    void OnStart() override;

private:
    void OnMenuButton();

    std::vector<Ref<Object>> LeftHandModels;
    std::vector<Ref<Object>> RightHandModels;
    Ref<Object> activatedLeftModel;
    Ref<Object> activatedRightModel;
};

}  // namespace varnel
