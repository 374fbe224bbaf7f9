#pragma once

#include "engine/reactor_step.h"

namespace varnel {

/// What the steps of module 3, the RV tray of the Bathtub layout, have in common.
class Module3Step : public ReactorStep {
protected:
    const Module3_Sound& clips() const { return *sim->soundDataM3; }

    ModuleStyle Style() const override {
        return {.chime = &sim->sounds->BB_Chime,
                .spawn = {&clips().introduction_sfx},
                .blink = {&clips().blinking_sfx},
                .placement = {&clips().place_sfx},
                .popInTime = 2.5F};
    }

    /// For the clamps and keys, whose snaps hide their marks without stopping their pulses.
    static SnapSlots HidingMarksOnly(SnapSlots slots) {
        for (SnapSlot& slot : slots) slot.markHiddenOnly = true;
        return slots;
    }

    /// Repeats the instruction until the first part is in, and ends when all are.
    Task PlaceParts(const Clip& instruction, SnapSlots slots) {
        co_await Reminder(instruction);
        OpenZones(slots);
        PlayBlink();
        co_await SnapAll(slots, ReminderEnds::AtFirstSnap);
    }
};

}  // namespace varnel
