#pragma once

#include "engine/context/varnel_reactor_module14.h"
#include "engine/recipes.h"

namespace varnel {

/// What the steps of module 14, the top inlet device, have in common.
class Module14Step : public StepScript<VarnelReactor_Module14, Recipes> {
protected:
    static constexpr float kPopInTime = 1.5F;

    const Module14_Sound& clips() const { return *sim->soundDataM14; }

    ModuleStyle Style() const override {
        return {.chime = &sim->sounds->BB_Chime,
                .spawn = {&sim->sounds->PopSFX, ModuleStyle::Voice},
                .blink = {&sim->sounds->Blinking_SE, ModuleStyle::Voice},
                .placement = {&sim->sounds->SnappedSFX},
                .popInTime = kPopInTime,
                .popInFromZero = false};
    }

    /// Lets dirt of this material show again.
    static void ResetDirt(const Ref<Material>& dirt) {
        dirt->SetFloat(FloatProperty::_Transtion1, 0);
    }

    /// Blinks, and after a pause begins to repeat an instruction that has just been given.
    void RemindOf(const Clip& instruction) {
        PlayBlink();
        StartReminder(instruction, instruction.length() + kReminderPause);
    }

    /// Tells the trainee to take a cloth, and ends when they have.
    Task OfferCloth(const Clip& instruction, Ref<Interactable> cloth, Ref<ObjectHighlighter> glow) {
        co_await VoiceOver(instruction);
        cloth->EnableGrab();
        Pulse(glow);
        RemindOf(instruction);
        co_await ClothGrabbed(cloth);
    }

    /// Pulses the dirt, and ends when it has been wiped off.
    Task Clean(Objects dirt, Ref<Object> handler, Ref<Object> progress) {
        Pulse(dirt);
        co_await Wait(1000);
        SetDirt(dirt);
        co_await Wipe(handler, progress);
    }

    Task ChimeAndPause() {
        Chime();
        co_await Wait(1000);
    }
};

}  // namespace varnel
