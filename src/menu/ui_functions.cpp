/*
 * Only registers the menu's action component; its methods are inline.
 */
#include "menu/ui_functions.h"

namespace varnel::MainMenu {

REGISTER_TYPE(UIFunctions);

}  // namespace varnel::MainMenu
