/*
 * Plays a demonstration that needs nothing from the trainee. The tape, the diameter mark and two
 * arrows are shown together for two seconds, then hidden before the closing clip.
 */
#include "modules/bathtub/module3/module3_step.h"

namespace varnel {
namespace {

constexpr float kArrowHeight = 0.076F;

/// Shows how the opening for the manway insert is measured.
class M3_S3_Measuring_Manway_Insert final : public Module3Step {
    INTERNAL_STEPS(ShowMeasuringTape)
};

Task M3_S3_Measuring_Manway_Insert::ShowMeasuringTape() {
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO6);
    const Objects arrows{sim->arrow_left, sim->arrow_right};
    Show(sim->measureTape);
    ShowAndPulse(sim->manwayInsertDiameterHighlighter);
    Show(arrows);
    // The moves are not awaited, so both arrows travel at the same time, during the wait below.
    for (const Ref<Object>& arrow : arrows) Animate(MoveLocalTo(arrow, Y, kArrowHeight, 1));
    Pulse(arrows);
    co_await Wait(2000);

    StopPulseAndHide(sim->manwayInsertDiameterHighlighter);
    Hide(sim->measureTape);
    Hide(arrows);
    Chime();
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO7);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M3_S3_Measuring_Manway_Insert);

}  // namespace varnel
