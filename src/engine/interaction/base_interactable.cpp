/*
 * On creation it looks up the Interactable through GetInChildren and relays its grab, ungrab,
 * touch and untouch events to the component's own events of the matching names.
 */
#include "engine/interaction/base_interactable.h"

namespace varnel {

REGISTER_TYPE(BaseInteractable);

void BaseInteractable::OnCreate() {
    interactableObj = object().GetInChildren<Interactable>();
    highlighter = object().Find<ObjectHighlighter>();
    interactableObj->Grabbed.Add(this, [this] { OnGrabbed(); });
    interactableObj->Ungrabbed.Add(this, [this] { OnUngrabbed(); });
    interactableObj->Touched.Add(this, [this] { OnTouched(); });
    interactableObj->Untouched.Add(this, [this] { OnUntouched(); });
}

}  // namespace varnel
