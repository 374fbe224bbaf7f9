#pragma once

#include "engine/interaction/hand_types.h"
#include "engine/interaction/object_highlighter.h"
#include "runtime/toolkit/interactable.h"

namespace varnel {

/// Marks a part that can be taken, names its grip pose, and passes on its grabs and touches.
class BaseInteractable : public Component {
public:
    FIELD(varnel::GrabHandAnim, _grabHandAnim, varnel::GrabHandAnim::GrabGeneric);
    FIELD(Event<>, OnGrabbed);
    FIELD(Event<>, OnUngrabbed);
    FIELD(Event<>, OnTouched);
    FIELD(Event<>, OnUntouched);

    varnel::GrabHandAnim GrabHandAnim() const { return _grabHandAnim; }

    /// Empty when its object has none.
    Ref<ObjectHighlighter> highlighter;
    Ref<Interactable> interactableObj = Ref<Interactable>::ForField("interactableObj");

protected:
    void OnCreate() override;
};

}  // namespace varnel
