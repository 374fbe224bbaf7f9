#pragma once

#include "modules/bathtub/shared_voice_step.h"

namespace varnel {

/// What the steps of module 6, the catalyst support grid of the Bathtub layout, have in common.
class Module6Step : public SharedVoiceStep {
protected:
    static constexpr float kPopInTime = 2.5F;

    const Module6_Sound& clips() const { return *sim->soundDataM6; }

    ModuleStyle Style() const override { return StyleWith(sim->Placement, kPopInTime, true); }

    /// The panels of a group pulse, and come down together onto their marks.
    Task LowerPanels(Ref<Object> group, Objects glows, Objects marks) {
        ShowAndPulse(glows);
        co_await Wait(1500);
        StopPulse(glows);
        Animate(MoveTo(group, Y, 0, 3));
        ShowAndPulse(marks);
        co_await Wait(2000);
        Hide(marks);
        co_await Wait(2000);
    }

    /// The last words of a step, and its chime.
    Task Conclude(const Clip& clip) {
        co_await VoiceOver(clip);
        Chime();
        co_await Wait(1000);
    }

    /// Offers the cloth, and ends when it is taken.
    Task TakeCloth(Ref<Interactable> cloth, const Clip& instruction) {
        co_await OfferCloth(cloth, instruction);
        Pulse(cloth);
        co_await ClothGrabbed(cloth);
    }

    /// Points the stains out, and puts the cloth away when they have been wiped off.
    Task Clean(Objects stains, Ref<Interactable> cloth, Ref<Object> cleaner, Ref<Object> progress) {
        Pulse(stains);
        co_await Wait(1000);
        StopPulse(stains);
        SetDirt(stains);
        co_await Wipe(cleaner, progress);
        Hide(cloth);
        Chime();
    }
};

}  // namespace varnel
