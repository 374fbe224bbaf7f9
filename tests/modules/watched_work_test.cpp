/*
 * Plays a module and, at a set moment in it, measures how near and how large the things to watch
 * are to the trainee. Each Watched row names the moment, as a clip or an internal step, and a
 * function that picks the objects. Two listeners wait for that moment during Play and start a
 * delay, after which judge takes the measurements. The limits are checked once Play has returned.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/context/varnel_reactor_sim.h"
#include "engine/step_script_base.h"
#include "runtime/audio/audio_source.h"
#include "support/module_test.h"
#include "support/sight_test.h"

namespace varnel {
namespace {

// About two metres: a short step from where the trainee stands.
constexpr float kReach = 2.2F;
// Compared with the height in the view of all the picked items taken together.
constexpr float kLeastPixels = 40;

using Pick = std::vector<const Object*> (*)(const VarnelReactor_Sim&);

/// Something that the trainee is asked to watch, or to take, and when it is there to be seen.
struct Watched {
    const char* name;
    const char* simulation;
    /// A clip, counted from its end, or an internal step as "Class-index", from its entry.
    const char* when;
    // Seconds added to that moment. For TrayClamps, judging comes at the length of VO10 plus 3.6 s
    // after the clip starts.
    double after;
    /// Each of them must be close; together they must be large enough.
    Pick what;
};

// GoogleTest finds this by its name and argument types, and so shows a case's name in its
// messages.
void PrintTo(const Watched& watched, std::ostream* out) {
    *out << watched.name;
}

std::vector<const Object*> Each(const std::vector<Ref<Object>>& objects) {
    std::vector<const Object*> each;
    for (const Ref<Object>& object : objects) each.push_back(&*object);
    return each;
}

// Goes one level down: children of the children are not listed themselves.
std::vector<const Object*> ChildrenOf(const std::vector<Ref<Object>>& groups) {
    std::vector<const Object*> children;
    for (const Ref<Object>& group : groups) {
        for (const auto& child : group->children()) children.push_back(child.get());
    }
    return children;
}

// The function is taken by value because the coroutine keeps its own copy across the delay, when
// the caller's may be gone.
Task After(Owner& /*owner*/, double seconds, std::function<void()> then) {
    co_await Delay(seconds);
    then();
}

class WatchedWork : public ModuleTest, public testing::WithParamInterface<Watched> {};

TEST_P(WatchedWork, IsCloseAndLargeEnoughToSee) {
    const Watched& watched = GetParam();
    // Stays empty until judge has run, which tells a moment that never came from one that came but
    // picked nothing.
    std::optional<std::vector<Sight>> items;
    Sight whole{};
    const auto judge = [&] {
        const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
        const std::vector<const Object*> picked = watched.what(sim);
        // Set before the loop because a failed ASSERT leaves just this lambda; the test would
        // otherwise go on to report that the moment never came.
        items.emplace();
        for (const Object* item : picked) {
            const Bounds box = ShownBounds({item});
            ASSERT_FALSE(box.empty()) << item->name() << " is not in view";
            items->push_back(SightOf(box));
        }
        // One box around all the items, so small parts such as bolts are judged for size as a
        // group, though each must be near by itself.
        whole = SightOf(ShownBounds(picked));
    };
    const auto start = [&](double seconds) {
        // Once the items are judged, a repeat of the clip or step starts no new delay.
        if (!items) After(owner, seconds + watched.after, judge);
    };
    // Both listeners must be in place before Play, since the moments they wait for happen during
    // it.
    AudioSource::Started.Add(&owner, [&](const AudioSource& source) {
        if (source.clip.name() == watched.when) start(source.clip.length());
    });
    StepScriptBase::InternalStepEntered.Add(&owner, [&](const StepScriptBase& step, int index) {
        if (fmt::format("{}-{}", TypeName(typeid(step)), index) == watched.when) start(0);
    });
    Play(watched.simulation);

    ASSERT_TRUE(items) << watched.when << " never came";
    ASSERT_FALSE(items->empty());
    for (size_t index = 0; index < items->size(); ++index)
        EXPECT_LE((*items)[index].reach, kReach) << "item " << index;
    EXPECT_GE(whole.pixelsTall, kLeastPixels);
}

// A trainee who stands at the anchor of the step, and turns their head to look.
INSTANTIATE_TEST_SUITE_P(
    Modules, WatchedWork,
    testing::Values(
        Watched{"TrayClamps", "module-3", "Bathtub_RV_Tray_VO10", 3.6,
                [](const VarnelReactor_Sim& sim) { return Each(sim.autoPlacedClamps); }},
        Watched{"TrayWedgeStays", "module-3", "Bathtub_RV_Tray_VO11", 2.6,
                [](const VarnelReactor_Sim& sim) { return Each(sim.wedge_stays); }},
        Watched{"InsertBolts", "module-4", "Bathtub_Manway_Insert_VO5", 2.5,
                [](const VarnelReactor_Sim& sim) {
                    return ChildrenOf({sim.AutoPlacedBolts, sim.AutoPlacedNuts});
                }},
        Watched{"ShortInsertBolts", "module-4-single", "BMI_5", 1.5,
                [](const VarnelReactor_Sim& sim) {
                    return ChildrenOf({sim.BoltsGo, sim.NUtsMod4GO});
                }},
        Watched{"FirstTrayKey", "module-8", "M8_S3_Tightening_RV_Panels-0", 1.5,
                [](const VarnelReactor_Sim& sim) {
                    return std::vector<const Object*>{&sim.M8SplitKey1Interactable->object()};
                }},
        Watched{"SecondTrayKey", "module-8", "M8_S3_Tightening_RV_Panels-0", 1.5,
                [](const VarnelReactor_Sim& sim) {
                    return std::vector<const Object*>{&sim.M8SplitKey2Interactable->object()};
                }}),
    [](const testing::TestParamInfo<Watched>& info) { return info.param.name; });

}  // namespace
}  // namespace varnel
