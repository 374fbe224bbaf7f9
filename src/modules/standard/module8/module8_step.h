#pragma once

#include "modules/standard/silent_step.h"

namespace varnel {

/// What the steps of module 8, the RV tray of the Standard layout, have in common.
class Module8Step : public SilentStep {
protected:
    /// Marks the seats, and chimes and completes the internal step when every part is in.
    Task Place(SnapSlots slots) {
        co_await PlaceParts(slots);
        Chime();
        CompleteInternalStep();
    }
};

}  // namespace varnel
