/*
 * Points out the six locking bars in a single step, with an arrow, a pulse of 2 s and a voice-over
 * before and after it.
 */
#include "modules/bathtub/module4/module4_step.h"

namespace varnel {
namespace {

constexpr vec3 kArrowPosition{0, 12, -1.733299F};
constexpr vec3 kArrowAngles{0, -90, -90};

/// The trainee is shown the six locking bars.
class M4_S3_Prepare_ManwayInsert final : public Module4Step {
    INTERNAL_STEPS(LockingBarPulseHighlight)
};

Task M4_S3_Prepare_ManwayInsert::LockingBarPulseHighlight() {
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO9);
    Show(sim->Arrow);
    // The arrow is the object that the closing plates step also uses, so it is given its place
    // here and does not rely on where it was left.
    sim->Arrow->SetPose({kArrowPosition, Euler(kArrowAngles)});
    PlayBlink();
    const Objects bars{sim->LockingBar1, sim->LockingBar2, sim->LockingBar3,
                       sim->LockingBar4, sim->LockingBar5, sim->LockingBar6};
    Pulse(bars);
    co_await Wait(2000);
    StopPulse(bars);
    Hide(sim->Arrow);
    Chime();
    co_await VoiceOver(clips().Bathtub_Manway_Insert_VO10);
    co_await ChimeAfter(1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M4_S3_Prepare_ManwayInsert);

}  // namespace varnel
