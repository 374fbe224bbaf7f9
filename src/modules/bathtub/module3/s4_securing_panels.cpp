/*
 * Runs in two parts: the trainee snaps three clamps into their zones, then the remaining ones
 * appear and settle without help. The first part ends on the trainee's snaps, the second on fixed
 * waits.
 */
#include "modules/bathtub/module3/module3_step.h"

namespace varnel {
namespace {

constexpr float kClampSeatHeight = 10.2227F;

/// The trainee sets three clamps, and the others are placed for them.
class M3_S4_Securing_Panels final : public Module3Step {
    INTERNAL_STEPS(PlaceClamps, AutoPlace)

    SnapSlots Clamps() const {
        return HidingMarksOnly({{sim->innerLeftClampSnapZone, sim->innerLeftClampHighlighter,
                                 sim->innerLeftClampIntHighlighter},
                                {sim->innerRightClampSnapZone, sim->innerRightClampHighlighter,
                                 sim->innerRightClampIntHighlighter},
                                {sim->outerLeftClampSnapZone, sim->outerLeftClampHighlighter,
                                 sim->outerLeftClampIntHighlighter}});
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        // AutoPlace opens no zones, so there is nothing to close after it.
        if (Is(args, InternalStep::PlaceClamps)) CloseZones(Clamps());
    }
};

Task M3_S4_Securing_Panels::PlaceClamps() {
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO8);
    PopIn({sim->innerLeftClamp, sim->innerRightClamp, sim->outerLeftClamp});
    co_await PlaceParts(clips().Bathtub_RV_Tray_VO9, Clamps());
    CompleteInternalStep();
}

Task M3_S4_Securing_Panels::AutoPlace() {
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO10);
    for (const Ref<Object>& clamp : sim->autoPlacedClamps) {
        Show(clamp);
        PlaySpawn();
        Pulse(clamp);
        // Each clamp starts its descent when its own spawn animation ends. The callback holds a
        // copy of the clamp, because the loop has moved on by then.
        SpawnAnimation(clamp).OnComplete(
            [this, clamp] { MoveAndStopPulse(clamp, MoveTo(clamp, Y, kClampSeatHeight, 1)); });
    }
    // Nothing here waits for the clamps' animations: the step ends five seconds after the loop,
    // 4000 ms up to the chime and 1000 ms after it. Longer animations need longer waits.
    co_await ChimeAfter(4000);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M3_S4_Securing_Panels);

}  // namespace varnel
