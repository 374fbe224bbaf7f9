/*
 * Turns the limits that a drive reaches into a count of pumps. The handlers pass their limits to
 * Reach, which accepts them in alternation, and OnUpdate reports the required number.
 */
#include "engine/interaction/pumping_handlers.h"

namespace varnel {

REGISTER_TYPE(CircularPumpinghandler);
REGISTER_TYPE(LinearPumpinghandler);

void PumpingHandler::Reach(bool second, bool counts, const char* message) {
    if (second != expectsSecond_) return;
    // The turn passes even if this limit does not count; otherwise the other limit would not be
    // accepted next.
    expectsSecond_ = !second;
    if (!counts) return;
    if (_debug) log::Info("{}", message);
    OnPumpCompleted(++_currentPumps);
    if (_debug) log::Info("Pump number {} Completed", _currentPumps);
    // The casts keep the fraction: 3 of 4 pumps show as 0.75.
    progressCircle->SetProgress(
        static_cast<float>(_currentPumps) / static_cast<float>(_requiredPumps), false);
}

void PumpingHandler::OnUpdate() {
    if (_currentPumps >= _requiredPumps && !std::exchange(reported_, true))
        OnRequiredPumpsCompleted();
}

void CircularPumpinghandler::OnClockwiseLimitReached() {
    // Counter-clockwise and then clockwise makes one pump by default, and two with Both.
    Reach(true, _limit != LimitToPump::CounterClockwise,
          "[CircularPumpingHandler] Clockwise limit reached");
}

void CircularPumpinghandler::OnCounterClockwiseLimitReached() {
    Reach(false, _limit != LimitToPump::Clockwise,
          "[CircularPumpingHandler] Counter-clockwise limit reached");
}

void LinearPumpinghandler::OnUpperLimitReached() {
    Reach(true, _limit != LimitToPump::LowerLimit, "[LinearPumpingHandler] Upper limit reached");
}

void LinearPumpinghandler::OnLowerLimitReached() {
    Reach(false, _limit != LimitToPump::UpperLimit, "[LinearPumpingHandler] Lower limit reached");
}

}  // namespace varnel
