/*
 * Plays the pointer-driven versions of the basket and tray modules and checks that repeated input
 * does not make them do a thing twice. While Play runs, the fixture raises earlier selections and
 * the ends of animations again; the tests then compare the tags chosen, the chimes of each step
 * and the final state of the meshes. Other tests stop at one step to choose a part early or to
 * read a glow, and one measures how high the tray's parts reach when they first appear. The last
 * checks the length of some placeholder steps.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "engine/context/varnel_reactor_sim.h"
#include "engine/step_script_base.h"
#include "runtime/render/mesh_renderer.h"
#include "support/module_test.h"

namespace varnel {
namespace {

using testing::Each;
using testing::ElementsAre;

/// Plays with all that a session may add: before each selection every earlier part is selected
/// again, and each end of a blend or a cleaning is reported a second time.
class PointerVersion : public ModuleTest {
protected:
    void PlayWithEchoes(const std::string& id) {
        // The hooks need the simulation, which is looked up when the first step is entered. Once
        // keeps later steps from adding them again, which would multiply the echoes.
        StepScriptBase::InternalStepEntered.Once(&owner, [this] {
            sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
            sim->straightPointer->Selected.Add(
                &owner, [this](const PointerEventData& data) { SelectEarlierParts(data); });
            Echo(owner, sim->bs->blendAnim);
            // These three may be unset, so one method can serve both modules; each that is present
            // gets its own echo.
            if (sim->cleaninganim) Echo(owner, sim->cleaninganim->cleaning);
            if (sim->BBDirt) Echo(owner, sim->BBDirt->cleaningBB);
            if (sim->KxPanelDirt) Echo(owner, sim->KxPanelDirt->CleaningBeam);
        });
        Play(id);
    }

    // Counts by clip name over all sounds of the passage, whichever source played them.
    long Chimes(const std::string& step, int index) const {
        return std::ranges::count(During(step, index).sounds, "BB_Chime", &Passage::Sound::clip);
    }

    Ref<VarnelReactor_Sim> sim;
    // The tag of each part chosen so far, once and in order of first choice.
    std::vector<std::string> tags;

private:
    // Raises the event again 0.4 seconds after it fires. While the coroutine raises it, it is not
    // waiting for it, so it does not answer its own echo: one end gives one repeat.
    static Task Echo(const Owner&, Event<>& event) {
        for (;;) {
            co_await event;
            co_await Delay(0.4);
            event();
        }
    }

    // Raising Selected below enters this method again for each earlier part. Those calls return at
    // once because their tags are already listed, which also keeps selections_ from growing while
    // the loop walks over it. After Reactor and HalfBB, choosing Cross repeats those two and only
    // then records Cross.
    void SelectEarlierParts(const PointerEventData& data) {
        const std::string& tag = data.target->tag();
        if (tag.empty() || tag == "Next" || std::ranges::count(tags, tag) > 0) return;
        for (const PointerEventData& earlier : selections_) {
            sim->straightPointer->Selected(earlier);
            // A ray that is still on shows that the module did not take the repeated part as its
            // answer.
            EXPECT_TRUE(sim->activateRay->value()) << earlier.target->tag() << " before " << tag;
        }
        tags.push_back(tag);
        selections_.push_back(data);
    }

    std::vector<PointerEventData> selections_;
};

TEST_F(PointerVersion, TheBasketDoesEachThingOnceAndRests) {
    PlayWithEchoes("bottom-basket-pointer");

    EXPECT_THAT(tags, ElementsAre("Reactor", "HalfBB", "Cross", "Bolt", "BB"));
    // Counting step by step shows where an echo was taken for a second event, which a total would
    // hide.
    std::vector<long> chimes;
    for (int step = 0; step <= 9; ++step) chimes.push_back(Chimes("Bottom_Basket", step));
    EXPECT_THAT(chimes, ElementsAre(0, 1, 1, 2, 2, 2, 2, 2, 2, 0));
    EXPECT_EQ(Logged("Step0"), 2);
    // The last step is entered once and completion is not logged: this module rests in step 9
    // instead of ending.
    EXPECT_EQ(Logged("Step9"), 1);
    EXPECT_EQ(Logged("All Steps Completed"), 0);

    const Passage& flange = During("Bottom_Basket", 3);
    EXPECT_NEAR(flange["BB_3b"].at, 1 + flange["BB_3"].length + 1, kSlack);
    const Passage& joining = During("Bottom_Basket", 4);
    EXPECT_THAT(joining.Clips("voice"), ElementsAre("BB_4", "BB_4d", "BB_4b"));
    EXPECT_NEAR(joining["BB_4d"].at, joining["BB_4"].length + 2 + 1 + 1, kSlack);
    EXPECT_NEAR(joining["BB_4b"].at, joining["BB_Chime"].at + 1 + 1, kSlack);

    EXPECT_THAT(sim->BB_Assembly->position(), IsNear(vec3(0, 2.9, 0), 1e-4));
    EXPECT_THAT(sim->BB_Bolts_Movement->blendShapes, Each(0));
    EXPECT_EQ(sim->BBDirt->bbDirtLeft->material().cleanliness(), 1);
}

// Another participant may choose the cross while this copy still waits to switch its ray on.
TEST_F(PointerVersion, TheBasketKeepsACrossChosenBeforeItsRayIsOn) {
    constexpr size_t kJoining = 4;
    PlayInto("bottom-basket-pointer", kJoining, 0);
    // Only PlayWithEchoes fills sim, so a test that stops partway must look it up before using it.
    sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    while (!sim->activateRay->value()) Frame();
    sim->straightPointer->Selected({sim->BB_AssemblyRight});
    Wait(1.5);
    // These two checks pin down the moment under test: the cross is already shown while the ray is
    // still off. Otherwise the choice below might come at an ordinary time and prove nothing.
    ASSERT_TRUE(sim->Locating_Cross->active());
    ASSERT_FALSE(sim->activateRay->value());
    sim->straightPointer->Selected({sim->Locating_Cross});
    EXPECT_EQ(Logged("Cross Detected "), 1);
    EXPECT_EQ(Logged("Step5"), 1);
}

// The basket glows to be chosen for lowering; the bearers it was built on are not lowered with it.
TEST_F(PointerVersion, TheBasketGlowsWithoutItsBearers) {
    constexpr size_t kLowering = 6;
    PlayInto("bottom-basket-pointer", kLowering, 0);
    sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    while (!sim->BB->pulsing()) Frame();
    Wait(0.5);
    const auto glow = [](MeshRenderer& renderer) {
        return vec3(renderer.material().GetColor(ColorProperty::_EmissionColor));
    };
    // The assembly needs a clear share of blue, while the bearers must have no glow in any
    // channel, so even a faint one fails.
    EXPECT_GT(glow(*sim->BB_RightAssembly).b, 0.2F);
    EXPECT_EQ(glow(Named<MeshRenderer>("bearers")), vec3(0));
}

TEST_F(PointerVersion, TheKXTrayDoesEachThingOnceAndEnds) {
    PlayWithEchoes("kx-tray-pointer");

    EXPECT_THAT(tags,
                ElementsAre("KX_Start", "MainBeam", "ClosingPlates", "KXPanels", "Thermocouple",
                            "SplitSetPanel", "SplitSetMainBeam", "SplitSetSR"));
    std::vector<long> chimes;
    for (int step = 0; step <= 14; ++step) chimes.push_back(Chimes("KX_Tray", step));
    EXPECT_THAT(chimes, ElementsAre(0, 4, 2, 2, 2, 4, 1, 1, 2, 1, 2, 2, 2, 1, 1));
    EXPECT_EQ(Logged("All Steps Completed"), 1);

    EXPECT_THAT(During("KX_Tray", 1).Clips("voice"),
                ElementsAre("KX_1a", "KX_1b", "KX_1c", "KX_1d", "KX_1e"));
    // Steps that last one clip plus fixed waits, which are left as sums to show each wait. Step 6,
    // for example, must last KX_5a and 10 seconds more.
    const std::vector<std::tuple<int, std::string, double>> automatic{
        {4, "KX_4a", 2 + 1}, {6, "KX_5a", 2 + 2 + 1 + 2 + 2 + 1}, {7, "KX_7a", 3}, {9, "KX_9a", 3}};
    for (const auto& [step, clip, after] : automatic) {
        const Passage& passage = During("KX_Tray", step);
        EXPECT_NEAR(passage.duration, passage[clip].length + after, kSlack) << clip;
    }
    const Passage& cleaning = During("KX_Tray", 14);
    EXPECT_NEAR(cleaning["KX_14b"].at, cleaning["BB_Chime"].at + 5, kSlack);

    for (const MeshRenderer* piece : MeshRenderer::Running())
        EXPECT_THAT(piece->blendShapes, Each(0)) << piece->object().name() << " is off its seat";
    // Cleanliness alone would also be 1 on beams without stains, so a surface with the dirt
    // shading must exist as well.
    const auto& surfaces = sim->SM_KX_MainBeams->model->nodes.front().primitives;
    EXPECT_TRUE(std::ranges::any_of(surfaces, [](const Primitive* primitive) {
        return primitive->surface.shading == Shading::Dirt;
    })) << "the beams' own stains must fade";
    EXPECT_EQ(sim->SM_KX_MainBeams->material().cleanliness(), 1);
}

struct Heights {
    float low = std::numeric_limits<float>::max();
    // For a float, min() is the smallest positive normal value, so lowest() is needed for heights
    // below zero to count.
    float high = std::numeric_limits<float>::lowest();
};

// How low and how high a piece reaches in the world with its blend shapes at these weights.
Heights Reach(const MeshRenderer& piece, const std::vector<float>& weights) {
    Heights heights;
    const Model& model = *piece.model;
    for (size_t node = 0; node < model.nodes.size(); ++node) {
        // The rest matrix takes a vertex from its node into the model, and the object's matrix
        // takes it on into the world.
        const mat4 matrix = piece.object().matrix() * model.restMatrices[node];
        for (const Primitive* primitive : model.nodes[node].primitives) {
            for (size_t i = 0; i < primitive->vertices.size(); ++i) {
                vec3 at = primitive->vertices[i].position;
                for (size_t target = 0; target < primitive->morphs.size(); ++target) {
                    // An empty target does not move this primitive and has no entry to read for
                    // the vertex. The index still advances, so later targets keep their own
                    // weights.
                    if (primitive->morphs[target].empty()) continue;
                    // Weights are percentages: an offset of 0.3 counts in full at 100 and as 0.15
                    // at 50. A target with offsets but no weight makes at() throw.
                    at += primitive->morphs[target][i].position * weights.at(target) / 100.0F;
                }
                const float y = (matrix * vec4(at, 1)).y;
                heights.low = std::min(heights.low, y);
                heights.high = std::max(heights.high, y);
            }
        }
    }
    return heights;
}

// Where the trainee first sees a part, it rests: one that slides into its seat waits on the
// surface that it is seated on, the tape gasket is laid just above its seat with no hoist, and
// the thermocouple, which is lowered, hangs from the hoist.
TEST_F(PointerVersion, TheKXTrayPartsWaitOnWhatTheyAreSeatedOn) {
    struct Part {
        Ref<MeshRenderer> piece;
        std::vector<float> waiting;  // its weights once it has grown into view
    };
    // Both maps are captured by reference and filled while Play runs, so they are declared ahead
    // of the handlers.
    std::map<std::string, Part> parts;
    std::map<std::string, Heights> seen;
    StepScriptBase::InternalStepEntered.Once(&owner, [&] {
        sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
        parts = {{"tape gasket", {sim->SM_KX_GlueTapeGasket, {100, 0}}},
                 {"first gaskets", {sim->SM_KX_PreCutGasketParts, {100, 100, 0}}},
                 {"thermocouple", {sim->SM_Thermocouple, {100, 0}}},
                 {"panel keys", {sim->SM_SpitSetsForPanel, {100, 0}}},
                 {"beam split sets", {sim->SM_SplitForMainBeam, {100, 100, 0}}},
                 {"ring split sets", {sim->SM_SplitforSupportingRing, {100, 0}}}};
        // At each end of a blend, a part whose weights equal its waiting pose is measured, the
        // first time only. The comparison is exact, so the weights must have landed on their final
        // values.
        sim->bs->blendAnim.Add(&owner, [&] {
            for (const auto& [name, part] : parts) {
                if (part.piece->blendShapes == part.waiting && !seen.contains(name))
                    seen[name] = Reach(*part.piece, part.waiting);
            }
        });
    });
    Play("kx-tray-pointer");

    // A part that was never caught waiting would get a fresh entry from seen[name] below, with
    // meaningless extremes, so the test stops first.
    ASSERT_EQ(seen.size(), parts.size());
    for (const auto& [name, part] : parts) {
        // Zero weights give the seated pose, worked out from the mesh without waiting for the part
        // to arrive.
        const Heights seated = Reach(*part.piece, std::vector<float>(part.waiting.size(), 0));
        if (name == "thermocouple") {
            // The hoist line is part of the measured mesh, so a hanging part shows by a top far
            // above its seated one.
            EXPECT_GT(seen[name].high, seated.high + 1) << "no hoist line above it";
            EXPECT_GT(seen[name].low, seated.low + 0.3) << "its sheath is not clear of the deck";
        } else if (name == "tape gasket") {
            EXPECT_LT(seen[name].high, seated.high + 0.02) << "a hoist line above it";
            EXPECT_GT(seen[name].low, seated.low) << "it does not settle onto its seat";
            EXPECT_LT(seen[name].low, seated.low + 0.02) << "it is not laid along its seat";
        } else {
            // The remaining parts slide in at one level, so their lowest point may not change.
            EXPECT_NEAR(seen[name].low, seated.low, 0.002) << name;
        }
    }
}

using KTPlaceholders = ModuleTest;

TEST_F(KTPlaceholders, EachLastsTwoSeconds) {
    Play("kt-placeholders");
    // Each placeholder is a step with its own name, KT_Step0 to KT_Step6, so the name changes and
    // the index stays 0.
    for (int step = 0; step < 7; ++step)
        EXPECT_NEAR(During(fmt::format("KT_Step{}", step), 0).duration, 2, kSlack);
}

}  // namespace
}  // namespace varnel
