#pragma once

#include "engine/ui/progress_circle.h"

namespace varnel {

/// Counts the strokes of a drive between its two limits, which it expects in turn.
class PumpingHandler : public Component {
public:
    /// With the new count.
    FIELD(Event<int>, OnPumpCompleted);
    /// Raised once.
    FIELD(Event<>, OnRequiredPumpsCompleted);
    FIELD(Ref<ProgressCircle>, progressCircle);
    FIELD(int, _requiredPumps, 1);
    FIELD(bool, _debug, false);

protected:
    void OnUpdate() override;

    /// A limit has been reached: the one that is expected first, or the other.
    void Reach(bool second, bool counts, const char* message);

    int _currentPumps = 0;

private:
    bool expectsSecond_ = false;
    bool reported_ = false;
};

/// Counts the turns of a crank, beginning counter-clockwise.
class CircularPumpinghandler : public PumpingHandler {
public:
    /// Which limit completes a pump.
    enum class LimitToPump { Clockwise = 0, CounterClockwise = 1, Both = 2 };
    friend constexpr const char* EnumNames(LimitToPump) {
        return "Clockwise CounterClockwise Both";
    }

    FIELD(LimitToPump, _limit, LimitToPump::Clockwise);

    void OnClockwiseLimitReached();
    void OnCounterClockwiseLimitReached();
    SCENE_ACTION(OnClockwiseLimitReached);
    SCENE_ACTION(OnCounterClockwiseLimitReached);
};

/// Counts the strokes of a plunger, beginning downward.
class LinearPumpinghandler : public PumpingHandler {
public:
    /// Which limit completes a pump.
    enum class LimitToPump { UpperLimit = 0, LowerLimit = 1, Both = 2 };
    friend constexpr const char* EnumNames(LimitToPump) { return "UpperLimit LowerLimit Both"; }

    FIELD(LimitToPump, _limit, LimitToPump::UpperLimit);

    void OnUpperLimitReached();
    void OnLowerLimitReached();
    SCENE_ACTION(OnUpperLimitReached);
    SCENE_ACTION(OnLowerLimitReached);
};

}  // namespace varnel
