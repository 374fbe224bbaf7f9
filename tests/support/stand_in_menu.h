#pragma once

#include "platform/platform.h"

namespace varnel {

/// A menu for a `Platform` to have, in tests that need no screens.
class StandInMenu : public MenuController {
    void BackToMainMenu() override {}
};

}  // namespace varnel
