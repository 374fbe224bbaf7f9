/*
 * Runs the helpers that change scale, position, alpha and glow over time, and samples them before,
 * during and after the change. The waits are chosen around the moment at which each helper should
 * finish. Where a helper promises an exact end value, the check is for equality and not for
 * nearness.
 */
#include "engine/interaction/fades.h"
#include "engine/interaction/lerps.h"
#include "engine/interaction/object_animation.h"
#include "engine/interaction/object_highlighter.h"
#include "support/scene_test.h"

namespace varnel {
namespace {

using MotionHelpers = SceneTest;

TEST_F(MotionHelpers, LerpScaleWaitsForAllAndLeavesTheCallersListAlone) {
    auto& lerp = Make("LerpScale: {}").Get<LerpScale>();
    int ends = 0;
    lerp.LerpComplete.Add(&owner, [&] { ++ends; });
    const std::vector<Ref<Object>> nuts{Make("scale: [1, 1, 0.5]"), Make("scale: [1, 1, 0]")};
    // At one unit a second the nuts need 0.5 and 1 s. No report after 0.9 s therefore means that
    // the first arrival is not enough.
    lerp.Run(vec3(1), nuts, true, LerpScale::Mode::MoveTowards, 1);
    Wait(0.9);
    EXPECT_EQ(ends, 0);
    Wait(0.5);
    lerp.Run(vec3(3), nuts[0], true, LerpScale::Mode::Lerp, 1);
    // Lerp mode slows down as it nears the target, hence the long wait.
    Wait(15);
    EXPECT_EQ(ends, 2);
    // The second run was given only the first nut, so the other must keep the scale from the first
    // run.
    EXPECT_EQ(nuts[1]->localScale(), vec3(1));
}

TEST_F(MotionHelpers, LerpPosReportsInEveryFrameAtItsTarget) {
    auto& lerp = Make(
                     "{children: [{id: a}, {id: b, at: [0, 1, 0]}], LerpPos: {BB_Basket: a, "
                     "target: b, Ttime: 2}}")
                     .Get<LerpPos>();
    lerp.ActiveLerp(true);
    // Ttime acts as a speed here: a distance of 1 at 2 a second takes 0.5 s. The check at 0.6 s
    // thus sees about 0.1 s of frames, each with its own entry in the log.
    Wait(0.48);
    EXPECT_EQ(Logged("Lerped"), 0);
    Wait(0.12);
    EXPECT_NEAR(Logged("Lerped"), 10, 1);
}

TEST_F(MotionHelpers, AnObjectAnimationShowsItsSlingForTheMoveAlone) {
    const Object& insert = Make(R"(
        ObjectAnimation: {to: [0, -1, 0], time: 2, sling: sling}
        children: [{id: sling, active: false}])");
    const Object& sling = insert.Child(0);
    insert.Get<ObjectAnimation>().Play();
    Wait(1);
    EXPECT_TRUE(sling.active());
    EXPECT_LT(insert.localPosition().y, 0);
    EXPECT_GT(insert.localPosition().y, -1);
    Wait(1.1);
    EXPECT_FALSE(sling.active());
    EXPECT_EQ(insert.localPosition(), vec3(0, -1, 0));
}

TEST_F(MotionHelpers, AFaderEndsAtExactlyItsLastAlpha) {
    const Object& screen = Make("{MeshRenderer: site/stain, Fader: {}}");
    const auto alpha = [&] {
        return screen.Get<MeshRenderer>().material().GetColor(ColorProperty::_Color).a;
    };
    Frame();
    screen.Get<Fader>().FadeOut();
    Wait(1);
    EXPECT_NEAR(alpha(), 0.5, 0.02);
    Wait(1.1);
    // Equality holds only if the end value itself is set, since a sum of frame steps could miss it
    // slightly.
    EXPECT_EQ(alpha(), 1);
}

TEST_F(MotionHelpers, AHighlighterKeepsEachMaterialsFirstColourAcrossInits) {
    auto& glow = Make(R"(
        ObjectHighlighter: {}
        children:
          - {id: late, active: false, MeshRenderer: site/arrow}
          - {id: early, MeshRenderer: site/arrow})")
                     .Get<ObjectHighlighter>();
    const auto emission = [](const char* name) {
        return Named<MeshRenderer>(name).material().GetColor(ColorProperty::_EmissionColor);
    };
    const Color red(1, 0, 0, 1);
    Named<MeshRenderer>("late").material().SetColor(ColorProperty::_EmissionColor, red);
    Named("late").SetActive(true);
    glow.Pulse();
    Wait(0.5);
    // This second Init comes in the middle of a pulse, when the emission is no longer the first
    // colour. Storing it again would make StopPulse restore a half-lit colour.
    glow.Init();
    glow.StartPulse(Tween::kEndless, 1, Color(1));
    Wait(1);
    EXPECT_THAT(vec3(emission("late")), IsNear(vec3(1), 1e-3));
    glow.StopPulse();
    // Both children use the same model, so the different colours also show that each has a
    // material of its own.
    EXPECT_EQ(emission("late"), red);
    EXPECT_EQ(emission("early"), Color(0, 0, 0, 1));
}

}  // namespace
}  // namespace varnel
