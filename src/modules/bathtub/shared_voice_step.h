#pragma once

#include "engine/reactor_step.h"

namespace varnel {

/// A step whose effect sounds share the voice source with the narration. A reminder repeats
/// whatever that source holds, so while one runs they go to the effects source instead.
class SharedVoiceStep : public ReactorStep {
protected:
    ModuleStyle StyleWith(const Clip& placement, float popInTime, bool popInFromZero) const {
        const auto source = reminding_ ? ModuleStyle::Effects : ModuleStyle::Voice;
        return {.chime = &sim->sounds->BB_Chime,
                .spawn = {&sim->Spawn, source},
                .blink = {&sim->Blink, source},
                .placement = {&placement, source},
                .popInTime = popInTime,
                .popInFromZero = popInFromZero};
    }

    void BeginReminder(const Clip& instruction, float startDelay = 0) {
        reminding_ = true;
        StartReminder(instruction, startDelay);
    }

    void EndReminder() {
        StopReminder();
        reminding_ = false;
    }

    /// Two clips, with a second's pause between them.
    Task Explain(const Clip& first, const Clip& second) {
        co_await VoiceOver(first);
        co_await Wait(1000);
        co_await VoiceOver(second);
    }

    /// Ends when the trainee has heard the welcome and paged through the safety checklist.
    Task Introduce(const Clip& welcome, const Clip& instruction) {
        co_await Explain(welcome, instruction);
        co_await ReadInstructionPanel();
        CloseInstructionPanel();
    }

    /// Marks the parts and their seats to the blink sound, and ends when all are in.
    Task PlaceParts(SnapSlots slots) {
        OpenZones(slots);
        PlayBlink();
        co_await SnapAll(slots, ReminderEnds::Later);
    }

    /// Shows the cloth, which can be taken once the instruction has been heard.
    Task OfferCloth(Ref<Interactable> cloth, const Clip& instruction) {
        Show(cloth);
        cloth->DisableGrab();
        co_await VoiceOver(instruction);
        cloth->EnableGrab();
    }

private:
    bool reminding_ = false;
};

}  // namespace varnel
