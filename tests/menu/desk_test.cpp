#include "engine/step_manager.h"
#include "menu/widgets.h"
#include "runtime/toolkit/cursor_guide.h"
#include "runtime/toolkit/tracked_rig.h"
#include "runtime/ui/button.h"
#include "runtime/xr/desk_driver.h"
#include "support/menu_test.h"

namespace varnel {
namespace {

constexpr glm::ivec2 kWindow{1280, 720};
constexpr float kDegreesPerPixel = 0.2F;
// Long enough to walk through the card and a metre beyond it.
constexpr double kWalk = 2.5;
// A crouch at this time into the walk brings the hand through the card at the height of the tabs.
constexpr double kDipFrom = 0.62;
constexpr double kDipTo = 0.74;

/// The program as it is used at a desk: the mouse and the keys drive the head and the right hand,
/// through what the window's input is made into.
class DeskAtTheMenu : public MenuTest {
protected:
    /// Runs frames for so many seconds with the mouse and the keys as `desk` has them.
    void Hold(const Desk& desk, double seconds) {
        for (const double end = Now() + seconds; Now() < end;) {
            headset().input = driver_.Drive(desk, ScriptedHeadset::kFrameTime, kWindow);
            simulator().Frame(headset());
            headset().input.typed.clear();
        }
    }
    /// Turns the head by so many degrees to the left, with the right button held.
    void Turn(float degrees) {
        Hold({.cursor = kFarCorner, .look = {-degrees / kDegreesPerPixel, 0}},
             ScriptedHeadset::kFrameTime);
    }
    /// Where the cursor is over this point of the world.
    vec2 CursorOver(vec3 point) const {
        const Pose origin = guide_.origin();
        return View{origin * driver_.head(), DeskDriver::Field(kWindow)}.Project(point);
    }

    static constexpr vec2 kFarCorner{0.97F, 0.03F};
    Owner owner_;

private:
    CursorGuide guide_;
    DeskDriver driver_{guide_};
};

// Holding W walks the hand, which stays below the cursor, into the list, its rows and arrows and,
// for one who crouches on the way, the tabs, and on through them. Wherever the cursor is, none of
// them is pressed and no module starts. A click on a row does.
TEST_F(DeskAtTheMenu, WalkingIntoTheListPressesNothingAndAClickOnARowStartsItsModule) {
    Start();
    user().LogIn(kTrainer);
    Hold({.cursor = kFarCorner}, 1);
    long presses = 0;
    for (Button* button : MainMenuManager::Instance->object().FindAll<Button>(Hidden::Include))
        button->onClick.Add(&owner_, [&presses] { ++presses; });
    const auto started = [] {
        return !Scene::Get().root().FindAll<StepManager>(Hidden::Include).empty();
    };

    for (const float turn : {0.0F, 20.0F, -40.0F}) {
        Turn(turn);
        for (const vec2 cursor : {kFarCorner, vec2(0.03F, 0.97F), vec2(0.5F)}) {
            for (const bool dips : {false, true}) {
                SCOPED_TRACE(fmt::format("{} degrees, cursor at ({}, {}){}", turn, cursor.x,
                                         cursor.y, dips ? ", dipping" : ""));
                const vec3 from = TrackedRig::Local()->feet();
                for (const double start = Now(); Now() < start + kWalk;) {
                    const double walked = Now() - start;
                    const bool crouched = dips && walked > kDipFrom && walked < kDipTo;
                    Hold({.cursor = cursor, .held = crouched ? "CW" : "W"},
                         ScriptedHeadset::kFrameTime);
                }
                EXPECT_GT(glm::distance(TrackedRig::Local()->feet(), from), 2.5F);
                Hold({.cursor = cursor, .held = "S"}, kWalk);
                ASSERT_EQ(presses, 0);
                ASSERT_FALSE(started());
            }
        }
    }

    Turn(20);
    const Object& row =
        MainMenuManager::Instance->object().FindAll<LevelLoaderRedirect>().front()->object();
    const vec2 over = CursorOver(row.position());
    Hold({.cursor = over}, 1);
    Hold({.cursor = over, .leftButton = true}, ScriptedHeadset::kFrameTime);
    Hold({.cursor = over}, 1);
    EXPECT_EQ(presses, 1) << "a click on a row does not press it";
    user().WaitUntil("the module", started);
}

}  // namespace
}  // namespace varnel
