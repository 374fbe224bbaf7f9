/*
 * Holds the timed sequences that the steps of the module share.
 */
#include "modules/standard/module7/module7_step.h"

namespace varnel {

// The reminder is still running when this returns, because of ReminderEnds::Later, so the caller's
// step has to stop it.
Task Module7Step::PlacePair(const Clip& instruction, Objects parts, SnapSlots slots) {
    PopIn(parts);
    co_await Wait(2000);
    co_await Reminder(instruction);
    PlayBlink();
    OpenZones(slots);
    co_await SnapAll(slots, ReminderEnds::Later);
}

Task Module7Step::ShowAndLower(Ref<Object> part, Ref<ObjectHighlighter> seat, float height) {
    co_await Wait(2000);
    Pulse(part);
    co_await Wait(1500);
    StopPulse(part);
    co_await Wait(1000);
    ShowAndPulse(seat);
    co_await Wait(1500);
    // The move takes the two seconds waited below, so the seat glows until the part has landed.
    Animate(MoveTo(part, Y, height, 2));
    co_await Wait(2000);
    StopPulse(seat);
    co_await Wait(1000);
    Hide(seat);
    co_await Wait(1000);
}

Task Module7Step::Conclude(const Clip& clip) {
    co_await VoiceOver(clip);
    Chime();
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace varnel
