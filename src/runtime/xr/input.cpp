/*
 * Turns successive input frames into events by comparing each with the one before, and analog
 * values into switches.
 */
#include "runtime/xr/input.h"

#include <utility>

namespace varnel {
namespace {

constexpr float kOnAbove = 0.7F;
constexpr float kOffBelow = 0.5F;

}  // namespace

void Input::Receive(const InputFrame& frame) {
    const InputFrame before = std::exchange(frame_, frame);
    Received();
    for (const Side side : {Side::Left, Side::Right}) {
        const Controller& was = before.hand(side);
        const Controller& now = frame_.hand(side);
        ControllerActions& hand = actions(side);
        if (now.grip != was.grip)
            now.grip > 0 ? hand.GripPerformed(now.grip) : hand.GripCancelled();
        if (now.trigger != was.trigger) hand.TriggerPerformed(now.trigger);
        if (now.primary && !was.primary) hand.PrimaryPerformed();
    }
}

AnalogSwitch::Change AnalogSwitch::Update(float value) {
    // Between 0.5 and 0.7 the old state stands: 0.6 stays on after a press at 0.8, but does not
    // switch on after 0.4.
    const bool on = on_ ? value >= kOffBelow : value > kOnAbove;
    if (std::exchange(on_, on) == on) return Change::None;
    return on ? Change::Pressed : Change::Released;
}

}  // namespace varnel
