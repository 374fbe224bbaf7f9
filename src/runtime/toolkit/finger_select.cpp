/*
 * Turns a fingertip's entry into this object's trigger into a selection by the straight pointer of
 * the same hand. The pointer makes the last check itself and drops the selection while it is not
 * activated.
 */
#include "runtime/toolkit/finger_select.h"

#include "runtime/toolkit/interactor.h"
#include "runtime/toolkit/straight_pointer.h"
#include "runtime/toolkit/tracked_rig.h"

namespace varnel {

REGISTER_TYPE(FingerSelect);

void FingerSelect::OnTriggerEnter(Collider& other) {
    const Interactor* hand = Interactor::Owning(other);
    const TrackedRig* rig = TrackedRig::Local();
    if (!running() || !rig || !hand || hand->fingertip.get() != &other || hand->held() ||
        !hand->presses)
        return;
    const vec3 tip = other.pose().position;
    // The front is the side opposite to forward; a tip behind the object's origin gives a negative
    // product and is ignored.
    if (glm::dot(tip - object().position(), -object().forward()) < 0) return;
    const Ref<Object>& aim = hand->side == Side::Right ? rig->rightAim : rig->leftAim;
    if (auto* ray = aim->FindInChildren<StraightPointer>(Hidden::Include))
        ray->SelectDirectly(object(), tip);
}

}  // namespace varnel
