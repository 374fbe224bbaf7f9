/*
 * Shows the first text at creation, then advances by one for each selection of a target tagged
 * "Next".
 */
#include "engine/ui/pointer_checklist.h"

namespace varnel {

REGISTER_TYPE(UI_Handler);

void PointerChecklist::OnCreate() {
    instruct->text = Instructions.front();
    straightPointer->Selected.Add(this, &PointerChecklist::ShowNext_Text);
}

void PointerChecklist::ShowNext_Text(const PointerEventData& data) {
    if (!data.target || data.target->tag() != "Next") return;
    // With four texts, the fourth selection makes the count 4 and leaves the text at index 3, yet
    // the event is still raised with 4.
    if (++count < std::ssize(Instructions)) instruct->text = Instructions[count];
    next_(count);
}

UI_Handler::UI_Handler()
    : PointerChecklist(
          UI_Next,
          {"Orientation should be marked on the wall",
           "Support ring should be levelled and clean from any unwanted debris",
           "Reactor Internal diameters should be verified",
           "Ladder/Cables should not be tangled. Scaffold should be closed for free movement"}) {}

}  // namespace varnel
