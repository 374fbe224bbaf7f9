#pragma once

#include "engine/reactor_step.h"

namespace varnel {

/// A step of a module that has no narration, and no sound but the chime.
class SilentStep : public ReactorStep {
protected:
    ModuleStyle Style() const override { return {.chime = &sim->sounds->BB_Chime}; }

    /// Marks the seats, and ends when every part is in.
    Task PlaceParts(SnapSlots slots, std::function<void(size_t)> onSnap = {}) {
        OpenZones(slots);
        co_await SnapAll(slots, ReminderEnds::Later, onSnap);
    }

    void FinishPlacing(const SnapSlots& slots) {
        CloseZones(slots);
        Chime();
    }

    /// Shows parts that are placed for the trainee, and starts them on the way to their seats.
    void BringIn(const Ref<Object>& parts, Axis axis, float seat) {
        constexpr float kTravelTime = 2;
        Show(parts);
        Animate(MoveTo(parts, axis, seat, kTravelTime));
    }

    /// The internal step with which a step ends.
    Task ChimeAndEnd() {
        Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }

    /// The two internal steps of the clean-up.
    Task TakeCloth() {
        Show(sim->cleaningCloth);
        sim->cleaningCloth->EnableGrab();
        co_await sim->cleaningCloth->Grabbed;
        CompleteInternalStep();
    }
    Task WipeTray(Objects stains) {
        SetDirt(stains);
        co_await Wipe(sim->dirtHandler, sim->progressCircle);
        Hide(sim->cleaningCloth);
        Chime();
        CompleteInternalStep();
    }
};

}  // namespace varnel
