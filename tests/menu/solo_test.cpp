/*
 * Tries out the simulation list as a logged-in trainer sees it, over a catalog written for these
 * tests. The fixture writes the catalog, starts the program and logs in before each test body, so
 * a test begins at the list with the prologue already being recorded. From there the tests pick,
 * finish and leave modules, scroll and measure the rows, and listen for the spoken prologue.
 */
#include <set>

#include "engine/interaction/net_avatar_render_policy.h"
#include "engine/step_manager.h"
#include "runtime/core/clock.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/render/view.h"
#include "runtime/toolkit/tracked_rig.h"
#include "runtime/ui/scroll_area.h"
#include "support/menu_test.h"
#include "walkthrough/module_run.h"
#include "walkthrough/sight.h"

namespace varnel {
namespace {

using namespace testing;
using walkthrough::FindButton;

// Has to stay large enough that the last entry begins out of view, which the scrolling test relies
// on.
constexpr int kLessons = 14;

/// A site's own catalog, too long for the list's window, which ends in two broken entries.
class Solo : public MenuTest {
protected:
    Solo() {
        // Has no name and so no row, but takes the first line of the file. Lesson i is therefore
        // on line i + 2.
        std::string catalog = "unlisted: {scene: reactor, template: simulations/samples}\n";
        for (int i = 0; i < kLessons; ++i) {
            // Doubled braces give single ones, so i = 3 makes "l3: {name: Lesson 3, ...}".
            catalog += fmt::format(
                "l{0}: {{name: Lesson {0}, scene: reactor, template: simulations/module_3}}\n", i);
        }
        catalog +=
            "a: {name: No scene, scene: gone, template: simulations/samples}\n"
            "b: {name: No template, scene: reactor, template: gone}\n";
        settings.contentFolders = {folder.Write("site/simulations.yaml", catalog).parent_path()};
        settings.platform.deviceLogin = true;
        // Added before Start and the login, so that the first clip is not missed.
        AudioSource::Started.Add(&owner_, [this](const AudioSource& source) {
            if (source.label == "prologue") prologue.push_back({Now(), source.clip.length()});
        });
        Start();
        user().LogIn(kTrainer);
    }

    // Counts hidden objects too, so a leftover that is merely out of view is noticed.
    template <class T>
    static size_t Count() {
        return Scene::Get().root().FindAll<T>(Hidden::Include).size();
    }

    struct Played {
        double start;
        float length;
    };
    std::vector<Played> prologue;

private:
    Owner owner_;
};

TEST_F(Solo, EachPickStartsOneSimulationAndExitLeadsBackToTheSameMenu) {
    const Ref first = Platform::Instance;
    EXPECT_EQ(first->GetCurrentModuleIndex(), -1);
    // The last lesson and then the first: an index left over from the first round, 13, could not
    // pass for 0.
    for (const int lesson : {kLessons - 1, 0}) {
        user().Pick(fmt::format("Lesson {}", lesson));
        user().Press("Start");
        // Lesson 0 has index 0 although it is the catalog's second entry, so the unlisted one is
        // not counted.
        EXPECT_EQ(first->GetCurrentModuleIndex(), lesson);
        EXPECT_FALSE(InSession());
        EXPECT_EQ(Count<StepManager>(), 1);
        EXPECT_THAT(Texts(), IsEmpty());

        user().Exit();
        EXPECT_EQ(Count<StepManager>(), 0);
        // Exactly one of each: coming back may neither lose the rig and the menu nor add a second.
        EXPECT_EQ(Count<TrackedRig>(), 1);
        EXPECT_EQ(Count<MainMenuManager>(), 1);
        EXPECT_EQ(Platform::Instance, first);
        EXPECT_EQ(Role(), e_UserRole::trainer);
        EXPECT_THAT(Texts(), Contains(StartsWith("Lesson")).Times(kLessons));
    }
}

TEST_F(Solo, AModuleCanBeTrainedToItsEndTwiceInARun) {
    walkthrough::Recorder recorder(headset(), {}, {});
    for (int round = 0; round < 2; ++round) {
        user().Pick("Lesson 1");
        user().WaitUntil("the module", [] { return FindButton("Start"); });
        walkthrough::ModuleRun({simulator(), headset(), recorder}, Simulation::Find("l1"), {},
                               false)
            .Finish();
        user().Exit();
    }
    // One recorder serves both rounds, so two completions mean that the second run reached its end
    // as well.
    EXPECT_EQ(recorder.completions(), 2);
}

TEST_F(Solo, ABrokenSimulationLeadsBackToTheList) {
    const std::pair<const char*, std::string> broken[] = {
        {"No scene",
         fmt::format("simulations.yaml:{}: there is no file scenes/gone", kLessons + 2)},
        {"No template",
         fmt::format("simulations.yaml:{}: there is no file templates/gone", kLessons + 3)}};
    for (const auto& [name, error] : broken) {
        user().Pick(name);
        user().WaitUntil("the error", ShowsError);
        user().WaitForScreen(simList);
        // Taking the errors also clears them, so each round finds just its own.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        // An error still in view would end the next round's wait at once.
        user().Press("Close");
    }
}

TEST_F(Solo, ATrainersTabsShowTheListUnderTwoTitles) {
    // A trainer gets the same screen from both tabs, so only the title tells them apart.
    OpenTab("Multiplayer", simList);
    EXPECT_THAT(Texts(), Contains("Create a session for Trainee"));
    OpenTab("Solo", simList);
    EXPECT_THAT(Texts(), Contains("Train on your own"));
    EXPECT_THAT(Texts(), Contains(StartsWith("Lesson")).Times(kLessons));
}

TEST_F(Solo, TheWheelScrollsTheListAndHiddenRowsCannotBePressed) {
    // If the last row were in view from the start, finding it after scrolling would prove nothing.
    ASSERT_FALSE(FindButton("No template"));
    const ScrollArea& list = MainMenuManager::Instance->object().GetInChildren<ScrollArea>();
    const vec3 thumb = list.thumb->object().position();
    user().Click(FindButton("Lesson 2")->position(), 0);
    // Far more than the list can move, so it has to stop at its end, with the last row in view.
    headset().input.scroll = -100;
    user().Wait(0.1);
    EXPECT_TRUE(FindButton("No template"));
    EXPECT_FALSE(FindButton("Lesson 2"));
    EXPECT_LT(list.thumb->object().position().y, thumb.y - 0.1F);
}

// The rows are laid out alike on the card, and must also look alike from where the user stands,
// with the view that a desk gives at first: a card seen at a slant draws them as a staircase.
TEST_F(Solo, TheRowsInViewShareOneLeftEdgeAndOneWidth) {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    // The position is the user's real one, but the rotation is that of the home pose, before any
    // turn of the head.
    const Pose eye{TrackedRig::Local()->head->position(), body().home().rotation};
    const View view{eye, FieldOfView::OfScreen(kWidth, kHeight)};
    const ScrollArea& list = MainMenuManager::Instance->object().GetInChildren<ScrollArea>();
    std::vector<float> lefts;
    std::vector<float> widths;
    for (const auto& row : list.content->children()) {
        if (!list.Shows(row->position())) continue;
        const vec2 half = row->Get<Image>().size / 2.0F;
        // Measures each row at its lower and upper edge, so a slant within one row shows as well.
        // Project gives fractions of the window, which the width turns into pixels.
        for (const float y : {-half.y, half.y}) {
            const float left = view.Project(row->matrix() * vec4(-half.x, y, 0, 1)).x * kWidth;
            const float right = view.Project(row->matrix() * vec4(half.x, y, 0, 1)).x * kWidth;
            lefts.push_back(left);
            widths.push_back(right - left);
        }
    }
    // Two values a row, so at least five rows were measured and the comparison is not an empty
    // one.
    ASSERT_THAT(lefts, SizeIs(Ge(10)));
    const auto [fewest, most] = std::ranges::minmax(lefts);
    EXPECT_LT(most - fewest, 1.5F) << "left edges, in pixels";
    const auto [narrowest, widest] = std::ranges::minmax(widths);
    EXPECT_LT(widest - narrowest, 1.5F) << "widths, in pixels";
}

TEST_F(Solo, ThePrologueSpeaksBothClipsOnceInARun) {
    user().Wait(20);
    ASSERT_THAT(prologue, SizeIs(2));
    // The second clip starts 1.5 s after the first one's length in whole seconds: a clip of 7.4 s
    // is followed at 8.5 s, after a pause of 1.1 s.
    EXPECT_NEAR(prologue[1].start - prologue[0].start, std::floor(prologue[0].length) + 1.5, 0.03);
    OpenTab("Profile", profile);
    user().Press("Logout");
    user().LogIn(kTrainer);
    user().Wait(20);
    // Still two after another login in the same run.
    EXPECT_THAT(prologue, SizeIs(2));
}

TEST_F(Solo, PickingASimulationSilencesThePrologue) {
    user().Pick("Lesson 0");
    EXPECT_FALSE(MainMenuManager::Instance->object().Get<AudioSource>().playing());
    user().Exit();
    user().Wait(20);
    // The first clip had begun before the pick. The second must not follow, even back at the menu.
    EXPECT_THAT(prologue, SizeIs(1));
}

// A scene that arrives is drawn once before anything in it is updated.
TEST_F(Solo, TheUserNeverSeesTheirOwnAvatarNotEvenAsAScenesArrives) {
    std::set<std::string> seen;
    Owner owner;
    // Looks from within the frames, including those that run during the calls below, and not just
    // between the calls. Entering and leaving the module covers the arrival of both scenes.
    Input::Get().Received.Add(&owner, [&seen] {
        for (const auto* avatar : Scene::Get().root().FindAll<NetAvatarRenderPolicy>()) {
            for (const auto* part : avatar->object().FindAll<MeshRenderer>())
                if (part->running()) seen.insert(part->object().name());
        }
    });
    user().Pick("Lesson 0");
    user().Press("Start");
    user().Wait(1);
    user().Exit();
    user().Wait(1);
    EXPECT_THAT(seen, IsEmpty());
}

}  // namespace
}  // namespace varnel
