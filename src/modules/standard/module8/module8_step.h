#pragma once

#include "engine/reactor_step.h"

namespace varnel {

/// What the steps of module 8, the RV tray of the Standard layout, have in common. Its only sound
/// is the chime, and only the seats pulse.
class Module8Step : public ReactorStep {
protected:
    ModuleStyle Style() const override { return {.chime = &sim->sounds->BB_Chime}; }

    /// Marks the seats, and chimes and completes the internal step when every part is in.
    Task Place(SnapSlots slots) {
        OpenZones(slots);
        co_await SnapAll(slots, ReminderEnds::Later);
        Chime();
        CompleteInternalStep();
    }

    /// The internal step with which a step ends.
    Task ChimeAndEnd() {
        Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }
};

}  // namespace varnel
