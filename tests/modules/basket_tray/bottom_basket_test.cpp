/*
 * Plays the bottom basket module and checks where its panels stand in the user's view, when its
 * clips sound and what state it leaves behind. The view tests stop the run at a chosen step with
 * PlayInto, then project the corners of a card and judge the box around them. The timing and
 * end-state tests run Play first and afterwards read the recorded passages or the scene. The
 * session test loads the scene itself, once for each role, since the role and the multiplayer flag
 * have to be set around the load.
 */
#include "engine/context/varnel_reactor_sim.h"
#include "platform/platform.h"
#include "runtime/render/view.h"
#include "runtime/toolkit/tracked_rig.h"
#include "runtime/ui/image.h"
#include "support/module_test.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using BottomBasket = ModuleTest;

// Searches the current scene on each call, so the reference belongs to the scene loaded at that
// moment. Fetch it again after a new LoadScene, as the session test does in each round.
VarnelReactor_Sim& Context() {
    return Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
}

/// Where a card shows in the user's view, from (0, 0) at the top left to (1, 1).
struct Outline {
    // Two boxes overlap when each starts before the other ends, on both axes. The comparison is
    // strict, so cards that only share an edge stand clear: x from 0.1 to 0.4 and from 0.4 to 0.7
    // fails at 0.4 < 0.4.
    bool Overlaps(const Outline& other) const {
        return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
    }

    // The bounds start inside out, so the first corner replaces both. An outline that was given no
    // corner overlaps nothing.
    vec2 min{kInfinity};
    vec2 max{-kInfinity};
};

Outline OutlineOf(const Object& card, const View& view) {
    const vec2 half = card.Get<Image>().size * 0.5F;
    Outline outline;
    // All four corners are needed: a card turned away from the view is seen as a skewed shape, and
    // its extremes can lie at any of them.
    for (const vec2 corner : {half, -half, vec2(half.x, -half.y), vec2(-half.x, half.y)}) {
        const vec2 seen = view.Project(card.matrix() * vec4(corner, 0, 1));
        outline.min = glm::min(outline.min, seen);
        outline.max = glm::max(outline.max, seen);
    }
    return outline;
}

// The user reads the guidelines first: the step card, where it stays beside the user, must neither
// hide them nor cut into them.
TEST_F(BottomBasket, TheSafetyGuidelinesStandClearOfTheStepCard) {
    constexpr size_t kSceneStart = 0;
    PlayInto("bottom-basket", kSceneStart, 0);
    const VarnelReactor_Sim& sim = Context();
    // The text object is only the content of the card; its parent carries the Image whose size
    // OutlineOf measures.
    const Object& card = *sim.PersistentMenu->modulePanelHandler->StepContent->object().parent();

    const Object& guidelines = *sim.SafetyGuidelineMenu;
    ASSERT_TRUE(guidelines.active());

    const vec3 eye = TrackedRig::Local()->head->position();
    // The view is aimed at the middle of the guidelines, so a step card close to that line of
    // sight would land on them in the picture.
    const View reading{{eye, LookRotation(guidelines.position() - eye)},
                       FieldOfView::OfScreen(1280, 720)};
    EXPECT_FALSE(OutlineOf(card, reading).Overlaps(OutlineOf(guidelines, reading)));
}

// In a headset the user first looks straight ahead, where a desk's view begins tilted down. The
// left eye, which the window mirrors, sees about 40 degrees inwards, 53 outwards, 43 up and 50
// down.
View LeftEyeAhead() {
    const Object& head = *TrackedRig::Local()->head;
    // Dropping the vertical part levels the gaze whatever the tilt of the head. The rest must be
    // normalized again, and a head that faced straight up or down would leave nothing to
    // normalize.
    const vec3 ahead = glm::normalize(head.forward() * vec3(1, 0, 1));
    // The cross product points to the user's right, so subtracting it moves the eye to the left of
    // the head's centre. The bounds are tangents of the angles: atan(1.3) is about 52 degrees,
    // outwards to the left for this eye, and atan(0.84) about 40.
    return {{head.position() - glm::cross(ahead, kUp) * 0.032F, LookRotation(ahead)},
            {.left = -1.3F, .right = 0.84F, .down = -1.2F, .up = 0.95F}};
}

TEST_F(BottomBasket, OneWhoLooksAheadInAHeadsetSeesTheGuidelinesWhole) {
    PlayInto("bottom-basket", 0, 0);
    const Outline seen = OutlineOf(*Context().SafetyGuidelineMenu, LeftEyeAhead());
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(seen.min, vec2(0))))
        << "from " << seen.min.x << " " << seen.min.y;
    EXPECT_TRUE(glm::all(glm::lessThanEqual(seen.max, vec2(1))))
        << "to " << seen.max.x << " " << seen.max.y;
}

// Later the guidelines stand beyond the work, as near as panels are read from, facing the user,
// and clear above the head of one who walks to the work.
TEST_F(BottomBasket, TheGuidelinesBeyondTheWorkAreReadFromWhereTheUserStands) {
    constexpr size_t kIntroduction = 1;
    PlayInto("bottom-basket", kIntroduction, 2);
    const VarnelReactor_Sim& sim = Context();
    const Object& guidelines = *sim.SafetyGuidelineMenu;
    // The distances and angles below mean something only once the menu has reached its second
    // place, so the test stops here if it has not.
    ASSERT_THAT(guidelines.position(), IsNear(sim.MenuPositionTwo->position(), 1e-4F));
    const vec3 eye = TrackedRig::Local()->head->position();
    const vec3 toEye = eye - guidelines.position();
    EXPECT_LE(glm::length(toEye), 1.6F);
    // Both vectors have length one, so their dot product is the cosine of the angle between the
    // card's Z axis and the direction to the eye. It must exceed cos 25°, about 0.906.
    EXPECT_GT(glm::dot(glm::normalize(toEye), guidelines.rotation() * vec3(0, 0, 1)),
              std::cos(glm::radians(25.0F)));
    const vec2 half = guidelines.Get<Image>().size * 0.5F;
    // Taking half the height off before the matrix is applied lets the card's scale and tilt count
    // in the height of its lower edge.
    const float lowest = vec3(guidelines.matrix() * vec4(0, -half.y, 0, 1)).y;
    EXPECT_GE(lowest - sim.BB_TraineePos1->position().y, 1.9F);
}

TEST_F(BottomBasket, KeepsItsClipsAndWaitsInOrder) {
    Play("bottom-basket");

    const Passage& introduction = During("BB_Step0", 0);
    // Expected times are built from clip lengths read out of the passage itself, so only the waits
    // between clips are fixed here.
    EXPECT_NEAR(introduction.duration, 1 + introduction["BB_1"].length, kSlack);
    EXPECT_THAT(During("BB_Step1", 0).Clips("voice"), ElementsAre("BB_2", "BB_3"));
    const Passage& flange = During("BB_Step1", 1);
    EXPECT_THAT(flange.Clips("voice"), ElementsAre("PopSFX", "DisappearSFX"));
    EXPECT_NEAR(flange.duration, flange.sounds.at(2).at + 3, kSlack) << "from the second chime";

    const Passage& halves = During("BB_Step2", 0);
    EXPECT_THAT(halves.Clips("voice"), ElementsAre("BB_5", "BB_6", "PopSFX"));
    EXPECT_THAT(halves.Clips("effects"), ElementsAre("SnappedSFX"));
    const Passage& lifting = During("BB_Step2", 1);
    EXPECT_NEAR(lifting.duration, 1 + lifting["BB_7"].length + 3 + 1, kSlack);
    const Passage& bolting = During("BB_Step2", 3);
    // With BB_9 of 4 seconds and BB_10 of 6, the chime is due at 1 + 4 + 1 = 6 and the step ends
    // at 6 + 2 + 6 = 14.
    EXPECT_NEAR(bolting["BB_Chime"].at, 1 + bolting["BB_9"].length + 1, kSlack);
    EXPECT_NEAR(bolting.duration, bolting["BB_Chime"].at + 2 + bolting["BB_10"].length, kSlack);

    const Passage& measuring = During("BB_Step3", 0);
    EXPECT_THAT(measuring.Clips("voice"),
                ElementsAre("BB_11", "BB_12", "PopSFX", "DisappearSFX", "BB_13"));
    EXPECT_NEAR(measuring["BB_13"].at, measuring["PopSFX"].at + 5 + 1, kSlack);
    const Passage& gauging = During("BB_Step3", 1);
    EXPECT_THAT(gauging.Clips("voice"), ElementsAre("BB_14", "PopSFX", "BB_15", "BB_16"));
    EXPECT_NEAR(gauging.duration, gauging["BB_16"].at + gauging["BB_16"].length + 1, kSlack);

    const Passage& cleaning = During("BB_Step4", 0);
    EXPECT_THAT(cleaning.Clips("voice"),
                ElementsAre("BB_17", "PopSFX", "BB_18", "DisappearSFX", "BB_19"));
    EXPECT_NEAR(cleaning.duration, cleaning["DisappearSFX"].at + 1 + cleaning["BB_19"].length,
                kSlack);
}

TEST_F(BottomBasket, AClumsyTraineeLeavesItBoltedOnACleanOutlet) {
    Play("bottom-basket", 5);
    const VarnelReactor_Sim& sim = Context();

    const Object& basket = sim.Interactable_BB_Full->object();
    EXPECT_THAT(basket.position(), IsNear(vec3(0, 2.9, 0), 1e-4));
    // The cross, the bolts and the nuts are objects of their own, so each must be shown and must
    // have come to rest where the basket did.
    for (const Ref<Object>& piece : {sim.GO_LocatingCross, sim.BB_BoltsObj, sim.BB_Bolts_NutsGO}) {
        EXPECT_TRUE(piece->active());
        EXPECT_THAT(piece->position(), IsNear(basket.position(), 1e-4));
    }
    EXPECT_THAT(sim.BB_Bolts_Nuts->blendShapes, ElementsAre(0, 100, 100));
    EXPECT_EQ(sim.Reactor->material().cleanliness(), 1);
    EXPECT_EQ(sim.PersistentMenu->modulePanelHandler->StepNumber->text, "Step 4");
    for (const Interactable* part : Interactable::Running()) EXPECT_FALSE(part->grabEnabled());
    for (const ObjectHighlighter* glow : ObjectHighlighter::Running())
        EXPECT_FALSE(glow->pulsing());
}

// One whose role is still unknown is no trainer: they neither start the run nor take the
// trainer's place.
TEST_F(BottomBasket, InASessionOnlyTheTrainerHasAStartButtonAndTheTrainersPlace) {
    auto& platform = Make("{StandInMenu: {}, Platform: {menuManager: .}}").Get<Platform>();
    for (const e_UserRole role : {e_UserRole::None, e_UserRole::trainer, e_UserRole::trainee}) {
        // The role None is expected to fare just as the trainee does.
        const bool trainee = role != e_UserRole::trainer;
        platform.userRole.Set(role);
        // Multiplayer is off while the scene loads and on before the simulation is made, so the
        // module itself starts inside a session.
        platform.multiplayerEnabled = false;
        simulator.LoadScene("reactor");
        platform.multiplayerEnabled = true;
        Make("use: simulations/bottom_basket");
        Wait(3);
        const VarnelReactor_Sim& sim = Context();
        EXPECT_EQ(sim.StartButtonForTrainer->object().active(), !trainee);
        // Three seconds on, the run has not begun for any role; it waits for the message below.
        EXPECT_EQ(Logged("step0"), 0);

        // The message is handed to the NetView as if it came from the master, so a role without a
        // visible button can enter the run too.
        sim.StartButtonForTrainer->object().Get<NetView>().Receive(
            {.name = "TriggerEnterSimulate", .fromMaster = true});
        const Ref<Object>& place = trainee ? sim.BB_TraineePos1 : sim.BB_TrainerPos1;
        EXPECT_THAT(TrackedRig::Local()->feet(), IsNear(place->position(), 1e-3));
        EXPECT_EQ(Logged("step0"), 1);
        EXPECT_FALSE(sim.StartButtonForTrainer->object().active());
        // Without this the next round would still find this round's step0 and fail its check for
        // 0.
        log.clear();
    }
}

}  // namespace
}  // namespace varnel
