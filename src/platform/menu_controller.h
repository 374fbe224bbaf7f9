#pragma once

#include "runtime/scene/component.h"

namespace varnel {

/// What the session needs of the main menu.
class MenuController : public Component {
public:
    virtual void BackToMainMenu() = 0;

    /// The simulation last picked for solo training; -1 before the first.
    int selectedModuleIndex = -1;
};

}  // namespace varnel
