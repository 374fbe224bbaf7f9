/*
 * Passes a pointer's selection on to a tagged input field; a missing target is only logged, other
 * tags are ignored.
 */
#include "engine/ui/event_point_handler.h"

#include "runtime/ui/input_field.h"

namespace varnel {

REGISTER_TYPE(EventPointHandler);

void EventPointHandler::OnSelected(const PointerEventData& data) {
    if (!data.target) return log::Info("Null");
    if (data.target->tag() != "InputField") return;
    log::Info("Hit");
    data.target->Get<InputField>().Select();
}

}  // namespace varnel
