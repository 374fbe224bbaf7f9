#pragma once

#include "engine/reactor_step.h"

namespace varnel {

/// What the steps of module 4, the manway insert of the Bathtub layout, have in common.
class Module4Step : public ReactorStep {
protected:
    const Module4_Sound& clips() const { return *sim->sounddataM4; }

    ModuleStyle Style() const override { return SharedEffectsStyle(); }

    Objects Halves() const { return {sim->ManWayInsertLeft, sim->ManWayInsertRight}; }

    static Ref<ObjectHighlighter> GlowOf(const Ref<Interactable>& part) {
        return part->object().GetInChildren<ObjectHighlighter>();
    }

    /// Lets a part that is appearing pulse for a while, and then marks its seat.
    Task Present(Ref<Object> part, Ref<ObjectHighlighter> mark) {
        co_await Wait(2000);
        Pulse(part);
        co_await Wait(2000);
        StopPulse(part);
        co_await Wait(1000);
        ShowAndPulse(mark);
    }

    /// Moves a part onto its mark, which then goes with a chime.
    Task Seat(Ref<Object> part, Axis axis, float position, Ref<ObjectHighlighter> mark) {
        Animate(MoveTo(part, axis, position, 2));
        co_await Wait(2000);
        StopPulse(mark);
        co_await Wait(1000);
        Hide(mark);
        Chime();
    }
};

}  // namespace varnel
