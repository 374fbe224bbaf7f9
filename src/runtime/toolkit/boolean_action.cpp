/*
 * Passes on only real changes: repeating the current value, false at first, raises nothing.
 */
#include "runtime/toolkit/boolean_action.h"

namespace varnel {

REGISTER_TYPE(BooleanAction);

void BooleanAction::Receive(bool value) {
    if (std::exchange(value_, value) == value) return;
    ValueChanged(value);
    value ? Activated() : Deactivated();
}

}  // namespace varnel
