#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/simulator.h"
#include "engine/interaction/object_highlighter.h"
#include "engine/interaction/player_rig.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/render/view.h"
#include "runtime/toolkit/tracked_rig.h"
#include "support/module_test.h"
#include "support/solids.h"
#include "walkthrough/module_run.h"

namespace varnel {
namespace {

constexpr int kPictureWidth = 1280;
constexpr int kPictureHeight = 720;
// What is at hand: about two metres along the floor, a short step from where the trainee stands.
constexpr float kReach = 2.2F;
// Larger things, such as a beam that spans the vessel, cannot be seen whole from close by.
constexpr float kLargest = 1.5F;

bool Ghostly(const MeshRenderer& renderer) {
    const Material* material = renderer.shownMaterial();
    return material && material->surface() && material->surface()->shading == Shading::Ghost;
}

/// What a wait asks the trainee to take or to fill at hand: the parts that glow and the ghosts that
/// are shown, within reach and small enough to be seen whole, but not the user's own hands. What
/// glows further off is for later, once the step has taken them there.
std::vector<const MeshRenderer*> Asked() {
    const vec3 feet = TrackedRig::Local()->feet();
    std::vector<const MeshRenderer*> asked;
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        if (renderer->object().FindInParents<PlayerRig>()) continue;
        const Bounds box = renderer->bounds();
        const vec3 nearest = glm::clamp(feet, box.min, box.max);
        if (glm::length(vec2(nearest.x - feet.x, nearest.z - feet.z)) > kReach ||
            glm::distance(box.min, box.max) > kLargest) {
            continue;
        }
        const ObjectHighlighter* glow = renderer->object().FindInParents<ObjectHighlighter>();
        if (Ghostly(*renderer) || (glow && glow->pulsing())) asked.push_back(renderer);
    }
    return asked;
}

/// Whether all that a renderer draws lies in front of the eye and inside the picture's edges.
bool Whole(const View& view, const MeshRenderer& renderer) {
    const vec3 forward = view.eye.rotation * vec3(0, 0, -1);
    return std::ranges::all_of(DrawnPoints(renderer), [&](const vec3 point) {
        const vec2 at = view.Project(point);
        return glm::dot(point - view.eye.position, forward) > 0 && at.x >= 0 && at.x <= 1 &&
               at.y >= 0 && at.y <= 1;
    });
}

class WaitsInView : public testing::TestWithParam<const char*> {};

// In the picture that the trainee sees as they set to work, what glows and where it goes are whole:
// none is cut by the picture's edge or lies behind them.
TEST_P(WaitsInView, WhatAWaitAsksForIsWholeInThePicture) {
    log::SetConsoleLevel(log::Level::Off);
    Simulator simulator({}, SoundOutput::None);
    ScriptedHeadset headset;
    const Simulation simulation = Simulation::Find(GetParam());
    simulator.Open(simulation);
    walkthrough::Recorder recorder(headset, {}, {});
    std::vector<std::string> cut;
    recorder.Shooting.Add(&recorder, [&cut, &headset](const std::string& name) {
        if (!name.ends_with("-waits")) return;
        // As the picture is taken: where the head is about to be, in the room as it stands.
        const View view{TrackedRig::Local()->origin->pose() * headset.input.head,
                        FieldOfView::OfScreen(kPictureWidth, kPictureHeight)};
        for (const MeshRenderer* renderer : Asked()) {
            if (Whole(view, *renderer)) continue;
            const vec3 at = renderer->object().position();
            cut.push_back(fmt::format("{}: {} at ({:.2f}, {:.2f}, {:.2f})", name,
                                      renderer->object().name(), at.x, at.y, at.z));
        }
    });
    walkthrough::ModuleRun({simulator, headset, recorder}, simulation, {}, true).Finish();
    EXPECT_THAT(cut, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modules, WaitsInView, testing::ValuesIn(kLaidOutSimulations),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return CaseName(info.param);
                         });

}  // namespace
}  // namespace varnel
