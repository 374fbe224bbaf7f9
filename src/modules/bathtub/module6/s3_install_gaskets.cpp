/*
 * Has the trainee wipe the grid, then lays eight ropes by animation, two in each of four
 * clearances. Autoplacement alternates narration with Pack, which lowers one rope after the other
 * through StartLowering. The clearance number passed to Pack selects entries in two highlighter
 * lists on sim, so the order of those lists has to agree with the calls.
 */
#include "modules/bathtub/module6/module6_step.h"

namespace varnel {
namespace {

/// The heights at which the lower and the upper rope of a clearance come to lie.
struct RopeHeights {
    // Both are Y coordinates for MoveTo. At the wall the ropes end 0.1 apart (11.5 and 11.6), in
    // the middle only 0.034 (11.593 and 11.627).
    float lower;
    float upper;
};
constexpr RopeHeights kAtWall{11.5F, 11.6F};
constexpr RopeHeights kInMiddle{11.593F, 11.627F};
constexpr RopeHeights kAtManway{11.593F, 11.627F};
constexpr RopeHeights kBetweenPanels{11.564F, 11.612F};

/// The trainee wipes the grid, and watches its clearances being packed with rope gaskets.
class M6_S3_Install_Gaskets final : public Module6Step {
    INTERNAL_STEPS(ClothGrab, Cleaning, Autoplacement)

    /// Lays the two ropes of the clearance with that number.
    Task Pack(size_t clearance, Ref<Object> lower, Ref<Object> upper, RopeHeights heights);
    /// Shows a rope, and ends as it starts on its way down.
    Task StartLowering(Ref<Object> rope, Ref<ObjectHighlighter> glow, float height);

    void OnEnter() override {
        Module6Step::OnEnter();
        Teleport(sim->M6WatchGaskets);
    }
};

Task M6_S3_Install_Gaskets::ClothGrab() {
    co_await Wait(2000);
    co_await Explain(clips().Bathtub_CSG_VO14, clips().Bathtub_CSG_VO15);
    co_await TakeCloth(sim->cleaningCloth, clips().Bathtub_CSG_VO16);
    CompleteInternalStep();
}

Task M6_S3_Install_Gaskets::Cleaning() {
    co_await Clean(sim->M6DirtHighligters, sim->cleaningCloth, sim->dirtHandler,
                   sim->progressCircle);
    // Clean has already hidden the cloth. Grabbing stays off as well until it is enabled again, as
    // OfferCloth does after its instruction.
    sim->cleaningCloth->DisableGrab();
    CompleteInternalStep();
}

Task M6_S3_Install_Gaskets::Autoplacement() {
    co_await Wait(1000);
    co_await Explain(clips().Bathtub_CSG_VO17, clips().Bathtub_CSG_VO18);
    co_await Pack(0, sim->RopeGasketsReactorWall1, sim->RopeGasketsReactorWall2, kAtWall);
    co_await VoiceOver(clips().Bathtub_CSG_VO19);
    co_await Pack(1, sim->RopeGasketsMiddle1, sim->RopeGasketsMiddle2, kInMiddle);
    co_await VoiceOver(clips().Bathtub_CSG_VO20);
    co_await Pack(2, sim->RopeGasketsManway1, sim->RopeGasketsManway2, kAtManway);
    co_await VoiceOver(clips().Bathtub_CSG_VO21);
    co_await Pack(3, sim->RopeGasketsCSG1, sim->RopeGasketsCSG2, kBetweenPanels);
    co_await Conclude(clips().Bathtub_CSG_VO22);
    CompleteInternalStep();
}

Task M6_S3_Install_Gaskets::Pack(size_t clearance, Ref<Object> lower, Ref<Object> upper,
                                 RopeHeights heights) {
    const auto& glows = sim->AutoGasketsSourceHighlight;
    const auto& marks = sim->AutoGasketsTargetHighlight;
    // Clearance n uses glows 2n and 2n + 1 and mark n. The last one, 3, reads glows 6 and 7 and
    // mark 3, hence the eight and four in the message. The test comes before anything is shown, so
    // a list that is too short stops the clearance before its first rope appears.
    if (glows.size() < 2 * clearance + 2 || marks.size() <= clearance) {
        throw Error(
            "AutoGasketsSourceHighlight needs eight elements, and AutoGasketsTargetHighlight four");
    }
    co_await StartLowering(lower, glows[2 * clearance], heights.lower);
    Show(marks[clearance]);
    // The lower rope needs 3 seconds to come down, so it has lain still for 0.75 seconds when the
    // upper one is shown.
    co_await Wait(3750);
    co_await StartLowering(upper, glows[2 * clearance + 1], heights.upper);
    // The mark goes half a second before the upper rope lands, and the wait after it leaves a
    // second of rest before Pack returns.
    co_await Wait(2500);
    Hide(marks[clearance]);
    co_await Wait(1500);
}

Task M6_S3_Install_Gaskets::StartLowering(Ref<Object> rope, Ref<ObjectHighlighter> glow,
                                          float height) {
    Show(rope);
    Pulse(glow);
    co_await Wait(1500);
    StopPulse(glow);
    Animate(MoveTo(rope, Y, height, 3));
}

}  // namespace

REGISTER_TYPE(M6_S3_Install_Gaskets);

}  // namespace varnel
