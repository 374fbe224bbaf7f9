#include "engine/interaction/surface_cleaner.h"
#include "runtime/render/view.h"
#include "runtime/toolkit/tracked_rig.h"
#include "support/module_test.h"
#include "walkthrough/module_run.h"

namespace varnel {
namespace {

using namespace testing;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Beside a patch is within a hand's breadth or two of it.
constexpr float kBeside = 0.35F;
// A ring that fills a third of the view hides the work that it tells of.
constexpr float kLargestShare = 1.0F / 3;
// Of the view's width and height, either way from its middle.
constexpr float kMiddle = 0.25F;

/// How one wipe's ring looked whenever a stroke of the cloth filled it further, while the trainee
/// had the cloth in the middle of their view.
struct Stroke {
    bool inView;
    float share;
    float fromArea;
    /// The corners of its box in the view, from (0, 0) at the top left to (1, 1).
    vec2 lowest;
    vec2 highest;
};

class WipeRing : public ModuleTest, public WithParamInterface<const char*> {
protected:
    /// Plays until every ring of the module has filled, and notes each stroke.
    std::vector<Stroke> PlayAllWipes() {
        const Simulation simulation = Simulation::Find(GetParam());
        simulator.Open(simulation);
        walkthrough::Recorder recorder(headset, {}, {});
        walkthrough::ModuleRun run({simulator, headset, recorder}, simulation, {}, false);
        std::vector<SurfaceCleaner*> cleaners;
        // While a ring is hidden, before its wipe and after it, its fill is not kept.
        std::vector<std::optional<float>> fills;
        std::vector<bool> wiped;
        std::vector<Stroke> strokes;
        run.PlayUntil([&] {
            // The module's scene is built over the first frames.
            if (cleaners.empty()) {
                cleaners = Scene::Get().root().FindAll<SurfaceCleaner>(Hidden::Include);
                fills.assign(cleaners.size(), std::nullopt);
                wiped.assign(cleaners.size(), false);
                if (cleaners.empty()) return false;
            }
            for (size_t i = 0; i < cleaners.size(); ++i) {
                const ProgressCircle& ring = *cleaners[i]->progCircle;
                if (!ring.running()) {
                    if (fills[i]) wiped[i] = true;
                    continue;
                }
                const float fill = ring._progressImage->fillAmount;
                if (fills[i] && fill > *fills[i] && WatchesTheCloth(*cleaners[i]))
                    strokes.push_back(Look(*cleaners[i]));
                fills[i] = fill;
            }
            return std::ranges::all_of(wiped, std::identity());
        });
        return strokes;
    }

private:
    static View Eye() {
        return {TrackedRig::Local()->head->pose(), FieldOfView::OfScreen(kWidth, kHeight)};
    }

    static bool WatchesTheCloth(const SurfaceCleaner& cleaner) {
        const vec2 seen =
            Eye().Project(Ref(cleaner.object().parent()->FindChild("S_Cloth"))->position());
        return glm::all(glm::lessThan(glm::abs(seen - 0.5F), vec2(kMiddle)));
    }

    static Stroke Look(const SurfaceCleaner& cleaner) {
        const View view = Eye();
        const Object& ring = cleaner.progCircle->object();
        const vec2 half = ring.Get<Image>().size / 2.0F;
        Stroke stroke{true, 0, kInfinity, vec2(kInfinity), vec2(-kInfinity)};
        for (const vec2 edge :
             {vec2(-half.x, 0), vec2(half.x, 0), vec2(0, -half.y), vec2(0, half.y)}) {
            const vec2 seen = view.Project(ring.matrix() * vec4(edge, 0, 1));
            stroke.inView = stroke.inView && seen == glm::clamp(seen, vec2(0), vec2(1));
            stroke.lowest = glm::min(stroke.lowest, seen);
            stroke.highest = glm::max(stroke.highest, seen);
        }
        const vec2 size = stroke.highest - stroke.lowest;
        stroke.share = std::max(size.x, size.y);
        for (const Collider* area : cleaner.object().FindAll<Collider>())
            stroke.fromArea = std::min(stroke.fromArea, area->DistanceTo(ring.position()));
        return stroke;
    }
};

TEST_P(WipeRing, StandsInViewBesideTheDirtAtEveryStroke) {
    const std::vector<Stroke> strokes = PlayAllWipes();
    ASSERT_THAT(strokes, Not(IsEmpty()));
    for (size_t i = 0; i < strokes.size(); ++i) {
        const Stroke& stroke = strokes[i];
        SCOPED_TRACE(fmt::format("stroke {}, seen from ({:.2f}, {:.2f}) to ({:.2f}, {:.2f})", i,
                                 stroke.lowest.x, stroke.lowest.y, stroke.highest.x,
                                 stroke.highest.y));
        EXPECT_TRUE(stroke.inView);
        EXPECT_LT(stroke.share, kLargestShare);
        EXPECT_LT(stroke.fromArea, kBeside);
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, WipeRing,
                         Values("module-3", "module-4", "module-5", "module-6", "module-7",
                                "module-8", "module-10", "module-14"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace varnel
