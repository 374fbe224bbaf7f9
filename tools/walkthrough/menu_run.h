#pragma once

#include "walkthrough/menu_user.h"
#include "walkthrough/module_run.h"

namespace varnel::walkthrough {

/// Opens the menu, logs in, looks at every tab, enters a simulation and leaves it by its exit
/// button. It ends back at the list; a refused login, or anything else amiss, is an error.
void PlayMenu(Stage stage, const Credentials& credentials, const Simulation& simulation);

}  // namespace varnel::walkthrough
