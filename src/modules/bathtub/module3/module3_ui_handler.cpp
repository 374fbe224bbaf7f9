/*
 * Registers the two-line checklist and gives its base UI_Next as the event to raise when a page is
 * turned.
 */
#include "modules/bathtub/module3/module3_ui_handler.h"

namespace varnel {

REGISTER_TYPE(Module3_UI_Handler);

Module3_UI_Handler::Module3_UI_Handler()
    : PointerChecklist(UI_Next, {"Check the orientation of the installed KX tray main beams",
                                 "Check the spacing of the installed KX tray main beams"}) {}

}  // namespace varnel
