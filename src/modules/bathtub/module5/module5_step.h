#pragma once

#include "modules/bathtub/shared_voice_step.h"

namespace varnel {

/// What the steps of module 5, the quench ring, insert and swirl of the Bathtub layout, have in
/// common. Its parts rest at scale zero until they pop in.
class Module5Step : public SharedVoiceStep {
protected:
    const Module5_Sound& clips() const { return *sim->soundDataM5; }

    ModuleStyle Style() const override { return StyleWith(sim->ItemPlacement, 1.5F, false); }

    /// Pops the parts in, and waits until they have their size.
    Task Appear(Objects parts) {
        PopIn(parts);
        co_await Wait(1500);
    }

    /// Starts highlighters pulsing to the blink sound, and gives the trainee time to look.
    Task PointOut(Objects glows, float ms) {
        PlayBlink();
        ShowAndPulse(glows);
        co_await Wait(ms);
    }

    /// Lets parts appear, and pulse for a moment before they are placed for the trainee.
    Task Present(Objects parts, Objects glows) {
        co_await Appear(parts);
        co_await PointOut(glows, 1500);
        StopPulse(glows);
    }
    Task Present(const Objects& parts) { return Present(parts, parts); }

    /// Parts that have been joined and are seated as one, with a glow and a mark for each of them.
    struct Assembly {
        Ref<Interactable> part;
        Ref<SnapZone> zone;
        Objects glows;
        Objects marks;
    };

    /// Marks the assembly and its seat, to the blink sound.
    void Offer(const Assembly& assembly) {
        Show(assembly.zone);
        ShowAndPulse(assembly.marks);
        Pulse(assembly.glows);
        PlayBlink();
    }

    /// Ends when the assembly is locked in its seat. One that went in early counts too.
    Task Seated(Assembly assembly) {
        if (!assembly.zone->snappedObject()) co_await assembly.zone->Snapped;
        PlayPlacement();
        StopPulse(assembly.glows);
        StopPulseAndHide(assembly.marks);
        assembly.part->DisableGrab();
        assembly.zone->Unsnap();
        Hide(assembly.zone);
    }

    /// Lets the trainee turn a locking bar home. Hands no longer find the assembly round it.
    Task LockByHand(Ref<Interactable> assembly, Ref<Drive> bar, Ref<ObjectHighlighter> mark) {
        EnableColliders(assembly->object(), false, Collider::Shape::Box);
        co_await TurnBar(bar, mark, bar->handle);
    }
};

}  // namespace varnel
