#pragma once

#include "engine/reactor_step.h"

namespace varnel {

/// What the steps of module 11, the catalyst support grid of the Standard layout, have in common.
class Module11Step : public ReactorStep {
protected:
    const Module11_Sound& clips() const { return *sim->soundDataM11; }

    ModuleStyle Style() const override {
        return {.chime = &sim->sounds->BB_Chime,
                .spawn = {&clips().introduction_sfx},
                .blink = {&clips().blinking_sfx},
                .popInTime = 2.5F};
    }

    /// The blink goes on until the effects' loop is stopped, or the module is left.
    void LoopBlink() {
        PlayBlink();
        audio().sfxAudioSource->SetLoop(true);
    }

    /// Shows a zone until a part is in it. That part is locked in place, and given to `onSnap`.
    void OpenForOnePart(const Ref<SnapZone>& zone, const std::function<void(Object&)>& onSnap) {
        Show(zone);
        zone->Snapped.Once(this, [zone, onSnap](Object& part) {
            part.Get<Interactable>().DisableGrab();
            zone->Unsnap();
            Hide(zone);
            onSnap(part);
        });
    }

    Task VoiceOverAndPause(const Clip& clip) {
        co_await VoiceOver(clip);
        co_await Wait(1000);
    }
};

}  // namespace varnel
