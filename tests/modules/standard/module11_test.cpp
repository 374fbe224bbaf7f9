/*
 * Plays module 11 through once to check its sounds and pauses, then enters it repeatedly at the
 * step where the beams are set. From there the tests seat beams and panels, either directly
 * through a snap zone or with Place, and check what the module offers next, where the user stands
 * and what is in view. Seating the fourth beam is what brings on the panels, and a single panel is
 * enough to move on from those. The tests find parts, seats and anchors through the scene's
 * VarnelReactor_Sim, where a beam and its seat share an index.
 */
#include <algorithm>
#include <ranges>

#include "engine/context/varnel_reactor_sim.h"
#include "engine/step_script_base.h"
#include "runtime/render/view.h"
#include "runtime/toolkit/tracked_rig.h"
#include "support/module_test.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using Module11 = ModuleTest;

// The step, as PlayInto counts it, at which the beams wait to be set.
constexpr size_t kPlacingBeams = 3;

TEST_F(Module11, RunsToItsEndWithEveryClipAndPauseInOrder) {
    Play("module-11");
    EXPECT_EQ(Logged("All Steps Completed"), 1);

    const Passage& beams = During("M11_S1_Installing_Main_Beams", 0);
    EXPECT_THAT(beams.Clips("effects"), ElementsAre("introduction_sfx", "blinking_sfx"));
    EXPECT_NEAR(beams["blinking_sfx"].at, 2, kSlack);
    const Passage& rest = During("M11_S2_Installing_Outer_CSG_Panels", 1);
    EXPECT_THAT(rest.Clips("effects"), ElementsAre("autoplace_vo", "introduction_sfx"));
    EXPECT_NEAR(rest["introduction_sfx"].at, 1, kSlack);
    // The next effect starts one second into the passage, so this clip has to fit before it.
    EXPECT_LE(rest["autoplace_vo"].length, 1) << "or the next sound would cut it off";
    EXPECT_NEAR(rest.duration, 3.5, kSlack);

    struct Narration {
        std::string step;
        int index;
        /// After each clip, in seconds.
        std::vector<double> pauses;
    };
    // The order of the rows matters: the clip numbers run on from one row to the next. The pauses
    // add up to 16 clips, so the names checked go from Standard_CSG_VO11 to Standard_CSG_VO26.
    const Narration narrations[] = {{"M11_S3_Installing_Inner_CSG_Panels", 0, {0, 0, 1}},
                                    {"M11_S3_Installing_Inner_CSG_Panels", 1, {1}},
                                    {"M11_S4_Installing_Gaskets", 0, {1, 0, 1, 1, 1, 1, 1}},
                                    {"M11_S4_Installing_Gaskets", 1, {0}},
                                    {"M11_S5_Final_Cleanup", 0, {0, 1, 0}},
                                    {"M11_S5_Final_Cleanup", 1, {0}}};
    int number = 11;
    for (const auto& [step, index, pauses] : narrations) {
        const Passage& passage = During(step, index);
        // Stops the test on a mismatch, as the loop below indexes the sounds by the pauses.
        ASSERT_EQ(passage.sounds.size(), pauses.size()) << step;
        for (size_t i = 0; i < pauses.size(); ++i) {
            const Passage::Sound& clip = passage.sounds[i];
            // A pause runs from the end of a clip to the start of the next or, after the last
            // clip, to the end of the passage. A clip that starts at 4 s and lasts 3 s, with the
            // next at 8 s, has a pause of 1 s.
            const double next = i + 1 < pauses.size() ? passage.sounds[i + 1].at : passage.duration;
            EXPECT_EQ(clip.clip, fmt::format("Standard_CSG_VO{}", number++));
            EXPECT_EQ(clip.source, "voice");
            EXPECT_NEAR(next - clip.at - clip.length, pauses[i], kSlack) << clip.clip;
        }
    }
}

TEST_F(Module11, WaitsForEveryBeamButOnlyForOnePanel) {
    PlayInto("module-11", kPlacingBeams, 2.6);
    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    const AudioSource& effects = *sim.audioManager->sfxAudioSource;
    // Snaps a part straight into the seat of the same index, without a hand, and gives the module
    // three seconds to respond. A seated part can no longer be grabbed and its seat stops running.
    const auto seat = [this](const auto& zones, const auto& parts, size_t i) {
        zones[i]->Snap(*parts[i]);
        Wait(3);
        EXPECT_FALSE(parts[i]->grabEnabled());
        EXPECT_FALSE(zones[i]->running());
    };

    // After each of the first three beams the user is at the anchor of the same index, the blink
    // still sounds and the panels are not yet running.
    for (const size_t beam : {0, 1, 2}) {
        seat(sim.beam_snapzones, sim.main_beams_interactables, beam);
        EXPECT_THAT(TrackedRig::Local()->feet(), IsNear(sim.spawn_points[beam]->position(), 0.1));
        EXPECT_TRUE(effects.playing()) << "the blink goes on";
        EXPECT_FALSE(sim.csg_panels_intractables[0]->running());
    }
    seat(sim.beam_snapzones, sim.main_beams_interactables, 3);

    const auto glow = [&sim](size_t panel) {
        return sim.csg_panels_intractables[panel]->object().Get<ObjectHighlighter>().pulsing();
    };
    // The second panel is laid first, which shows that the order is free. With the first still
    // waiting, a panel of the next pair is already running, so the module has moved on.
    seat(sim.csg_panels_snapzones, sim.csg_panels_intractables, 1);
    EXPECT_FALSE(glow(1)) << "a laid panel stops glowing";
    EXPECT_TRUE(glow(0)) << "the panel still to be laid goes on glowing";
    EXPECT_TRUE(sim.csg_panels_intractables[3]->running());
    EXPECT_FALSE(effects.playing());
    // Counted before the other panel is laid, so that an unchanged count shows that laying it
    // completed no further step.
    const long steps = Logged("StepComplete");
    sim.csg_panels_snapzones[0]->Snap(*sim.csg_panels_intractables[0]);
    Wait(0.4);
    EXPECT_FALSE(sim.csg_panels_intractables[0]->grabEnabled());
    EXPECT_FALSE(glow(0));
    EXPECT_EQ(Logged("StepComplete"), steps) << "the second panel does not cut the outro short";
}

// The outer panels are offered where the beams have left the user: the step moves nobody. From the
// anchor that the third beam brings them to, whichever beam is still to be set, they set it with a
// step at most, and see both panels and their seats ahead of them. And while they still look where
// they set the last beam, the middle of a glowing panel is in their view.
TEST_F(Module11, WhicheverBeamIsLastThePanelsAreInViewOfTheAnchorThatTheUserStandsAt) {
    PlayInto("module-11", kPlacingBeams, 2.6);
    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    // From each anchor to the next, the user is turned by less than a right angle.
    for (size_t i = 1; i < sim.spawn_points.size(); ++i) {
        EXPECT_LT(AngleBetween(Flat(sim.spawn_points[i - 1]->forward()),
                               Flat(sim.spawn_points[i]->forward())),
                  90)
            << i;
    }
    const Object& anchor = *sim.spawn_points.at(2);
    for (size_t i : {0, 1}) {
        for (const Object* thing :
             {&sim.csg_panels_intractables[i]->object(), &sim.csg_panels_snapzones[i]->object()}) {
            // Panels and seats must lie within 45 degrees of the way the anchor faces and within
            // 2.5 m of it.
            const vec3 toward = thing->position() - anchor.position();
            EXPECT_LT(AngleBetween(Flat(anchor.forward()), Flat(toward)), 45) << thing->name();
            EXPECT_LT(glm::length(Flat(toward)), 2.5) << thing->name();
        }
    }

    for (size_t last = 0; last < 4; ++last) {
        SCOPED_TRACE(last);
        // Each round plays the module in anew, and the count of StepComplete below must hold this
        // round's entries only.
        log.clear();
        PlayInto("module-11", kPlacingBeams, 2.6);
        const auto& context = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
        const Object& rig = *TrackedRig::Local()->origin;
        std::optional<Pose> beamsSet;
        const Owner listener;
        // Keeps the rig's pose at the first step entered after the beams began to be set. Later
        // entries leave it alone, so it can be compared with where the rig is once the last beam
        // is in.
        StepScriptBase::InternalStepEntered.Add(&listener, [&](const StepScriptBase&, int) {
            if (!beamsSet) beamsSet = rig.pose();
        });
        // Sets the other three in index order and holds one back: with last at 1, the order is 0,
        // 2, 3, 1.
        for (size_t beam = 0; beam < 4; ++beam) {
            if (beam != last)
                Place(context.main_beams_interactables[beam], context.beam_snapzones[beam]);
        }
        Place(context.main_beams_interactables[last], context.beam_snapzones[last]);
        ASSERT_TRUE(beamsSet);
        EXPECT_EQ(Logged("StepComplete"), 2) << "the panels are offered";
        EXPECT_THAT(rig.position(), IsNear(beamsSet->position, 1e-4));
        EXPECT_LT(AngleBetween(rig.forward(), beamsSet->forward()), 0.1);
        // The anchor is the third one in each round, because it goes with the third beam set and
        // not with a certain beam. The user may be up to 0.7 m from it.
        const vec3 stand = TrackedRig::Local()->feet() - context.spawn_points.at(2)->position();
        EXPECT_LT(glm::length(Flat(stand)), 0.7);

        Wait(1);
        const View view{TrackedRig::Local()->head->pose(), FieldOfView::OfScreen(1280, 720)};
        const auto inView = [&](const Ref<Interactable>& panel) {
            // The eye looks along negative z, so a panel in front has a negative local z. This is
            // checked apart from the projection, which by itself does not tell front from behind.
            const vec3 local = view.eye.Inverse() * panel->object().position();
            const vec2 seen = view.Project(panel->object().position());
            // A point that clamping leaves unchanged is inside the picture. One at (1.2, 0.5)
            // would become (1, 0.5), and so is out of view.
            return local.z < 0 && seen == glm::clamp(seen, vec2(0), vec2(1));
        };
        EXPECT_TRUE(
            std::ranges::any_of(context.csg_panels_intractables | std::views::take(2), inView));
    }
}

TEST_F(Module11, ABeamLetGoInsideASeatedOneGoesBackToWhereItWaited) {
    PlayInto("module-11", kPlacingBeams, 2.6);
    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    const Ref<Interactable> seated = sim.main_beams_interactables[0];
    const Ref<Interactable> other = sim.main_beams_interactables[1];
    // Noted before a beam is moved, as the place that the refused one has to return to.
    const vec3 waited = other->object().position();
    Place(seated, sim.beam_snapzones[0]);
    ASSERT_FALSE(seated->grabEnabled());

    // Its seat is closed now, so nothing takes the other beam there.
    Place(other, sim.beam_snapzones[0]);
    // Gives the beam time to get back before its place is compared.
    Wait(1);
    EXPECT_THAT(other->object().position(), IsNear(waited, 1e-3));
    EXPECT_TRUE(other->grabEnabled());
}

TEST_F(Module11, TheBlinkStopsWhenTheModuleIsLeft) {
    PlayInto("module-11", kPlacingBeams, 2.6);
    // Held from before the scene changes, so that the source checked at the end is the one that
    // was blinking.
    const Ref<AudioSource> effects = AudioManager::instance->sfxAudioSource;
    Wait(2);
    // Without this, a blink that had never started would pass as one that stopped.
    ASSERT_TRUE(effects->playing());
    simulator.LoadScene("reactor");
    Wait(2);
    EXPECT_FALSE(effects->playing());
}

}  // namespace
}  // namespace varnel
