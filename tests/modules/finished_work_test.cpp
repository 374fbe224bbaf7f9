/*
 * Checks that colours other than a target's own keep clear of the green in which a ghost is drawn.
 * GhostHue reads that green from the ghost material, ColoursOf gathers what a renderer shows, and
 * LooksLikeTheGhosts compares the two by hue and saturation. FinishedWork asks this of the gaskets
 * that a simulation lays, picked by a function in each test parameter. GreenIsForTargets asks it
 * of the mesh renderers and images in each simulation's scene, hidden ones included.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/context/simulation_catalog.h"
#include "engine/context/varnel_reactor_sim.h"
#include "engine/step_manager.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/ui/image.h"
#include "support/module_test.h"
#include "support/scene_test.h"

namespace varnel {
namespace {

// Hues closer than this read as the same colour.
constexpr float kHueApart = 60;
// Below this, a colour reads as a grey of no hue.
constexpr float kGreyish = 0.2F;

// The hue in degrees, from 0 up to 360. The strongest channel picks the third of the circle, and
// the difference of the other two, divided by the span, places the hue in it. For (1, 0, 0.5) red
// is strongest, so (0 - 0.5) / 1 + 6 gives 5.5, which is 330 degrees.
float Hue(vec3 colour) {
    const float high = std::max({colour.r, colour.g, colour.b});
    const float span = high - std::min({colour.r, colour.g, colour.b});
    // A grey has no span to divide by. The 0 returned is also the hue of pure red, so a caller
    // that must tell them apart needs Saturation as well.
    if (span <= 0) return 0;
    // Adding 6 before the remainder keeps reds that lean to blue from coming out negative, and
    // fmod brings the others back below 6.
    float hue = high == colour.r   ? std::fmod((colour.g - colour.b) / span + 6, 6.0F)
                : high == colour.g ? (colour.b - colour.r) / span + 2
                                   : (colour.r - colour.g) / span + 4;
    return hue * 60;
}

// The share of the strongest channel that is not grey: (0.2, 0.8, 0.2) gives 0.6 / 0.8, or 0.75.
// Black returns 0 rather than dividing by zero.
float Saturation(vec3 colour) {
    const float high = std::max({colour.r, colour.g, colour.b});
    return high <= 0 ? 0 : (high - std::min({colour.r, colour.g, colour.b})) / high;
}

/// The colours that a renderer draws its surfaces in.
std::vector<vec3> ColoursOf(const MeshRenderer& renderer) {
    // A material with a surface stands for the whole renderer, so its one colour is the answer.
    // Otherwise each primitive of the model brings its own.
    if (const Material* material = renderer.shownMaterial(); material && material->surface())
        return {vec3(material->surface()->color)};
    std::vector<vec3> colours;
    for (const auto& primitive : renderer.model->primitives)
        colours.emplace_back(primitive->surface.color);
    return colours;
}

// Gathers the renderers below each object, hidden ones too, since a gasket is looked at here
// without playing the module up to the point where it is laid.
std::vector<const MeshRenderer*> RenderersOf(const std::vector<const Object*>& objects) {
    std::vector<const MeshRenderer*> renderers;
    for (const Object* object : objects) {
        for (const MeshRenderer* renderer : object->FindAll<MeshRenderer>(Hidden::Include))
            renderers.push_back(renderer);
    }
    return renderers;
}

/// Whether a colour would be taken for a target's green.
bool LooksLikeTheGhosts(vec3 colour, float ghostHue) {
    // Hues lie on a circle, so the difference is wrapped to at most 180 either way: 350 against 10
    // is 340 apart by subtraction, but 20 here.
    const float apart = std::abs(std::remainder(Hue(colour) - ghostHue, 360.0F));
    return apart < kHueApart && Saturation(colour) >= kGreyish;
}

// Taken from the material itself, so the tests follow if the ghosts are given another colour.
float GhostHue() {
    return Hue(vec3(Material::Find(Node::Parse("ghost", "test")).surface()->color));
}

// A simulation and how to find its gaskets. The objects exist only once the simulation is open, so
// the parameter holds a function to call then. It is a plain pointer, so the lambdas given for it
// must capture nothing.
struct Gaskets {
    const char* simulation;
    std::vector<const Object*> (*laid)(const VarnelReactor_Sim&);
};

class FinishedWork : public SceneTest, public testing::WithParamInterface<Gaskets> {};

// A target is a green ghost; a gasket that has been laid must not look like one.
TEST_P(FinishedWork, ALaidGasketIsNotTheGhostsGreen) {
    simulator.Open(Simulation::Find(GetParam().simulation));
    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    const float ghostHue = GhostHue();

    const std::vector<const MeshRenderer*> gaskets = RenderersOf(GetParam().laid(sim));
    // With no renderers the loop below would check nothing and the test would pass.
    ASSERT_FALSE(gaskets.empty());
    for (const MeshRenderer* gasket : gaskets) {
        for (const vec3 colour : ColoursOf(*gasket)) {
            EXPECT_FALSE(LooksLikeTheGhosts(colour, ghostHue))
                << gasket->object().name() << ": hue " << Hue(colour) << " against " << ghostHue;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modules, FinishedWork,
    testing::Values(
        Gaskets{"module-4",
                [](const VarnelReactor_Sim& sim) {
                    return std::vector<const Object*>{&*sim.AutoPlacedPreCutGasketMod4,
                                                      &*sim.AutoPlacedRingGasketMod4};
                }},
        Gaskets{
            "module-4-single",
            [](const VarnelReactor_Sim& sim) {
                return std::vector<const Object*>{&*sim.PreCutGasketMod4, &*sim.RingGAsketGOMod4};
            }},
        Gaskets{"kx-tray-pointer",
                [](const VarnelReactor_Sim& sim) {
                    return std::vector<const Object*>{
                        &sim.SM_KX_GlueTapeGasket->object(), &sim.SM_KX_PreCutGasketParts->object(),
                        &sim.SM_Pre_Cut_Gasket_All->object(), &sim.SM_RopeCutGasket->object()};
                }},
        Gaskets{"module-10",
                [](const VarnelReactor_Sim& sim) {
                    return std::vector<const Object*>{&*sim.M10QuenchGaskets};
                }}),
    [](const testing::TestParamInfo<Gaskets>& info) { return CaseName(info.param.simulation); });

using GreenIsForTargets = SceneTest;

// Whatever a simulation shows, in the room or on its panels, is not the ghosts' green unless it is
// a target: a green progress ring or model would be taken for a place to put something. What is
// only shown later counts too.
TEST_F(GreenIsForTargets, NothingElseHasTheGhostsHue) {
    const float ghostHue = GhostHue();
    for (const Simulation& simulation : Simulation::All()) {
        SCOPED_TRACE(simulation.id);
        simulator.Open(simulation);
        // Frames go on until the scene has its StepManager, so that the scene searched below is
        // one with its steps in place.
        Frame();
        while (!Scene::Get().root().FindInChildren<StepManager>(Hidden::Include)) Frame();
        for (const MeshRenderer* renderer :
             Scene::Get().root().FindAll<MeshRenderer>(Hidden::Include)) {
            // Targets are told by their shading, not their colour. A renderer without a material
            // or surface cannot be a ghost by this test, and is checked by its model's colours.
            const Material* material = renderer->shownMaterial();
            if (material && material->surface() && material->surface()->shading == Shading::Ghost)
                continue;
            for (const vec3 colour : ColoursOf(*renderer)) {
                EXPECT_FALSE(LooksLikeTheGhosts(colour, ghostHue))
                    << renderer->object().name() << " [" << renderer->model->name << "]";
            }
        }
        for (const Image* image : Scene::Get().root().FindAll<Image>(Hidden::Include)) {
            // An image's colour goes through Linear first, so that its hue is compared with the
            // ghosts' in the same terms.
            EXPECT_FALSE(LooksLikeTheGhosts(vec3(Linear(image->color)), ghostHue))
                << image->object().name() << " of " << image->object().parent()->name();
        }
    }
}

}  // namespace
}  // namespace varnel
