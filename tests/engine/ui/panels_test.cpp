#include "engine/ui/instruction_panel.h"
#include "engine/ui/persistent_menu_handler.h"
#include "engine/ui/text_panels.h"
#include "runtime/render/view.h"
#include "runtime/toolkit/cursor_guide.h"
#include "runtime/toolkit/straight_pointer.h"
#include "runtime/ui/button.h"
#include "runtime/ui/image.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/panel_placement.h"
#include "runtime/ui/scroll_area.h"
#include "support/hands_test.h"

namespace varnel {
namespace {

using Panels = HandsTest;

TEST_F(Panels, TheRayPagesTheInstructionsAndPreviousAlwaysFindsAPage) {
    Make("{use: ui/instruction_panel, pages: [one, two, three], at: [0, 1.4, -1.5]}");
    std::string events;
    for (const auto& [event, name] : {std::pair(&UI_Handler_Module3::UI_Next, "next"),
                                      {&UI_Handler_Module3::UI_Previous, "previous"},
                                      {&UI_Handler_Module3::UI_Complete, "complete"}}) {
        event->Add(&owner, [&events, word = name](int index) {
            events += fmt::format("{}{} ", word, index);
        });
    }
    Click("Previous");
    Click("Next", 4);
    Click("Previous");
    EXPECT_EQ(Named<Text>("page").text, "three");
    Click("Previous", 3);
    EXPECT_EQ(events, "next1 next2 complete3 complete4 previous2 previous1 previous0 ");
    EXPECT_FALSE(Named("Previous").active());
}

TEST_F(Panels, AFingerPressesFromTheFrontOnlyAndNotWhileItCarries) {
    Make(R"(
        SampleDebugger: {}
        id: log
        children:
          - {use: grabbable, name: key, model: hardware/split_key, at: [0.4, 1.2, -0.2]}
          - {use: ui/button, label: Go, at: [0, 1.3, -0.4], scale: 0.001, onClick: {call: log.Displaythis, with: go}})");
    Poke("Go");
    EXPECT_EQ(Logged("Action : go"), 1);
    for (const vec3& way : {vec3(0.3, 0, 0), vec3(0, 0, -0.2), vec3(-0.3, 0, 0), vec3(0, 0, 0.3)})
        Shift(way);
    Take("key");
    Poke("Go");
    EXPECT_EQ(Logged("Action : go"), 1);
}

// Each kind of button answers a fingertip, and a ray whose trigger is pulled on it: a panel's, a
// touch button such as the basket's Start, and the workshop's scroll buttons.
TEST_F(Panels, EveryKindOfButtonIsPressedByAFingerAndByTheRay) {
    Make(R"(
        SampleDebugger: {}
        id: log
        scale: 0.001
        at: [0, 1.3, -0.5]
        children:
          - {use: ui/button, label: panel, size: [120, 70], at: [-200, 0, 0], onClick: {call: log.Displaythis, with: pressed}}
          - {use: ui/touch_button, label: touch, size: [120, 70], onPress: {call: log.Displaythis, with: pressed}}
          - {use: workshop/scroll_button, name: scroll, label: scroll, at: [200, 0, 0], VRButton: {ButtonPressed: {call: log.Displaythis, with: pressed}}})");
    int presses = 0;
    for (const char* button : {"panel", "touch", "scroll"}) {
        SCOPED_TRACE(button);
        Poke(button);
        EXPECT_EQ(Logged("Action : pressed"), ++presses) << "by the finger";
        Click(button);
        Wait(1);
        EXPECT_EQ(Logged("Action : pressed"), ++presses) << "by the ray";
    }
}

// A target that looks like a button, but that a step knows by its tag, is pressed by a finger as a
// selection with that hand's ray: while the ray is on, as a pull of its trigger would be.
TEST_F(Panels, AFingerSelectsWhatTheRaySelects) {
    Make(R"({use: ui/ray_target, label: Go, tag: Go, at: [0, 1.3, -0.4], scale: 0.001})");
    auto& ray = rig().rightAim->GetInChildren<StraightPointer>(Hidden::Include);
    int selections = 0;
    ray.Selected.Add(&owner, [&selections](const PointerEventData& data) {
        selections += data.target->tag() == "Go" ? 1 : 100;
    });
    Poke("Go");
    EXPECT_EQ(selections, 0) << "with the ray off";
    ray.Activate(true);
    Poke("Go");
    EXPECT_EQ(selections, 1) << "by the finger";
    Click("Go");
    EXPECT_EQ(selections, 2) << "by the ray";
}

// The mouse alone moves the hand, as at a desk, with the cursor over the middle of an object.
class AtADesk : public SceneTest {
protected:
    AtADesk() {
        Make("{Collider: {box: [6, 0.1, 6], center: [0, -0.05, 0], floor: true}}");
        Make("{PlayerSpawner: {SoloPlayerRig: PlayerRig, SpawnPosition: .}}");
    }

    void Mouse(std::string_view over, bool pressed, double seconds) {
        for (const double end = Now() + seconds; Now() < end;) {
            const Pose origin = guide_.origin();
            const Pose eye = origin * headset.input.head;
            const Ray cursor{eye.position, glm::normalize(Named(over).position() - eye.position)};
            Controller hand = guide_.GuideHand(eye, cursor, pressed, ScriptedHeadset::kFrameTime);
            hand.palm = origin.Inverse() * hand.palm;
            hand.aim = origin.Inverse() * hand.aim;
            headset.input.hand(Side::Right) = hand;
            Frame();
        }
    }
    /// Pressed and released within a frame.
    void QuickClick(std::string_view over) {
        Mouse(over, true, ScriptedHeadset::kFrameTime / 2);
        Mouse(over, false, 1);
    }

private:
    CursorGuide guide_;
};

// A click may be over long before the finger has reached the button.
TEST_F(AtADesk, AQuickClickOfTheMousePushesAFingersButtonHome) {
    Make(R"(
        SampleDebugger: {}
        id: log
        children:
          - {use: ui/touch_button, label: Go, at: [0, 1.5, -0.45], scale: 0.001, onPress: {call: log.Displaythis, with: go}})");
    Mouse("Go", false, 1);
    EXPECT_EQ(Logged("Action : go"), 0) << "The hovering finger pressed it";
    QuickClick("Go");
    EXPECT_EQ(Logged("Action : go"), 1);
}

// Walking into a list with the cursor elsewhere brings the resting hand against its rows and a
// finger button, and presses none of them: at a desk only a click does.
TEST_F(AtADesk, WalkingIntoRowsAndButtonsPressesNone) {
    Make(R"(
        SampleDebugger: {}
        id: log
        children:
          - {name: far, at: [3, 3, -6]}
          - at: [0, 1.25, -0.9]
            scale: 0.001
            children:
              - {use: ui/button, label: Row1, size: [700, 90], at: [0, 200, 0], onClick: {call: log.Displaythis, with: pressed}}
              - {use: ui/button, label: Row2, size: [700, 90], at: [0, 100, 0], onClick: {call: log.Displaythis, with: pressed}}
              - {use: ui/button, label: Row3, size: [700, 90], onClick: {call: log.Displaythis, with: pressed}}
              - {use: ui/touch_button, label: Tab, size: [700, 90], at: [0, -100, 0], onPress: {call: log.Displaythis, with: pressed}})");
    for (int step = 0; step < 60; ++step) {
        headset.input.head.position.z -= 0.02F;
        Mouse("far", false, ScriptedHeadset::kFrameTime);
    }
    EXPECT_EQ(Logged("Action : pressed"), 0);
    QuickClick("Row2");
    EXPECT_EQ(Logged("Action : pressed"), 1) << "A click no longer presses";
}

// The card's Exit is a panel's button, which the mouse presses with the ray: each click goes back,
// the first as well, and also one that comes just after the cursor has led the hand to the finger
// button beside it.
TEST_F(AtADesk, EachClickOnTheCardsExitGoesBack) {
    Make("{use: ui/persistent_menu, title: Test}");
    int exits = 0;
    Named("Exit").Get<Button>().onClick.Add(&owner, [&exits] { ++exits; });
    Mouse("Exit", false, 2);
    QuickClick("Exit");
    EXPECT_EQ(exits, 1);
    Mouse("Hide", false, 1);
    Mouse("Exit", false, ScriptedHeadset::kFrameTime / 2);
    QuickClick("Exit");
    EXPECT_EQ(exits, 2);
}

TEST_F(Panels, TheMenuFoldsAwayAndBackAndItsExitStaysInReach) {
    Make("{use: ui/persistent_menu, title: Test}");
    Await(body.Approach({-2, 1.5, 2}));
    Wait(1);
    EXPECT_LT(glm::distance(Named("Exit").position(), rig().head->position()), 0.85);
    for (const auto& [button, scale] : {std::pair("Hide", 0), {"i", 1}, {"Hide", 0}}) {
        Poke(button);
        Wait(1);
        EXPECT_EQ(Named("menu").localScale(), vec3(scale)) << button;
        EXPECT_EQ(Named("i").localScale(), vec3(1 - scale)) << button;
    }
}

// Wherever the user turns, the menu comes round to their left, so that "on your left" stays true;
// but it holds still while a hand is at it.
TEST_F(Panels, TheMenuComesToTheLeftButHoldsStillForAHandAtIt) {
    Make("{use: ui/persistent_menu, title: Test}");
    Wait(1);
    const Object& menu = Scene::Get().root().GetInChildren<ExitMenu>().object();
    const auto atLeft = [&] {
        const float bearing = StayNearUser::Bearing(rig().head->pose(), menu.position());
        return bearing > 0 && bearing < 75;
    };
    const vec3 eye = rig().head->position();
    const auto turnTo = [&](float heading) {
        body.LookAt(eye + Euler({0, heading, 0}) * kForward * 2.0F);
        Wait(1.5);
    };
    for (const float heading : {-100.0F, -40.0F, 170.0F}) {
        turnTo(heading);
        EXPECT_TRUE(atLeft()) << "after a turn to " << heading;
    }
    Await(body.MoveHand(Side::Right, {menu.position() + menu.forward() * 0.1F, kNoRotation}));
    const vec3 reachedFor = menu.position();
    turnTo(80);
    EXPECT_LT(glm::distance(menu.position(), reachedFor), 0.01F) << "it moved away from the hand";
    EXPECT_FALSE(atLeft());
    body.RestHand(Side::Right);
    Wait(1.5);
    EXPECT_TRUE(atLeft());
}

// Beside a wall the menu stands nearer, where the buttons at its side are well off its middle: it
// holds still for the eyes that turn to them, and comes back to the left once they look away.
TEST_F(Panels, TheMenuHoldsStillForEyesThatTurnToIt) {
    Make("{Collider: {box: [0.1, 3, 3]}, at: [-0.35, 1.5, -0.5]}");
    Make("{use: ui/persistent_menu, title: Test}");
    Wait(1.5);
    const Object& menu = Scene::Get().root().GetInChildren<ExitMenu>().object();
    for (const char* button : {"Hide", "Exit"}) {
        const vec3 before = menu.position();
        body.LookAt(Named(button).position());
        Wait(1.5);
        EXPECT_LT(glm::distance(menu.position(), before), 0.01F)
            << "it ran from the eyes that turned to " << button;
    }
    body.LookAt(rig().head->position() + kForward + kRight);
    Wait(1.5);
    const float bearing = StayNearUser::Bearing(rig().head->pose(), menu.position());
    EXPECT_GT(bearing, 0);
}

// At a desk the view looks down at the work, as steeply as forty degrees where a module has taken
// the trainee: the card's line that says the work is done stands whole in the window, from a level
// look down to that, with no turn of the head.
TEST_F(Panels, TheDoneLineStandsWholeInADeskViewThatLooksDownAtTheWork) {
    Make("{use: ui/persistent_menu, title: Test}");
    Object& done = Named("done");
    done.SetActive(true);
    const vec2 half = done.Get<Image>().size / 2.0F;
    const vec3 eye = rig().head->position();
    for (const float pitch : {0.0F, -20.0F, -40.0F}) {
        body.LookAt(eye + Euler({pitch, 0, 0}) * kForward * 2.0F);
        Wait(1.5);
        const View desk{rig().head->pose(), FieldOfView::OfScreen(1280, 720)};
        for (const vec2 corner : {-half, half, vec2(-half.x, half.y), vec2(half.x, -half.y)}) {
            const vec2 at = desk.Project(vec3(done.matrix() * vec4(corner, 0, 1)));
            EXPECT_TRUE(at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1)
                << "looking " << -pitch << " degrees down, a corner is at " << at.x << ", " << at.y;
        }
    }
}

TEST_F(Panels, TheWorkshopsControlsAnswerRayFingerAndKeyboard) {
    Make("{use: workshop/controls, cloth: ., at: [0, 1.3, -0.8]}");
    const auto& list = Scene::Get().root().GetInChildren<ScrollArea>();
    for (const auto& [button, position] :
         {std::pair("down", 0.875), {"end", 0}, {"down", 0}, {"up", 0.125}, {"top", 1}}) {
        Poke(button);
        EXPECT_NEAR(list.verticalPosition(), position, 1e-4) << button;
    }

    auto& field = Named("typed").parent()->Get<InputField>();
    field.masked = true;
    Click("typed");
    headset.input.typed = "Grüß\b\bn";
    Frame();
    EXPECT_EQ(field.text(), "Grn");
    EXPECT_EQ(field.label->text, "•••");

    const auto& slider = Named("fill").parent()->Get<Slider>();
    Await(body.Click(Side::Right, slider.object().position() + kRight * 0.138F));
    EXPECT_NEAR(slider.value(), 0.8, 0.01);
    EXPECT_NEAR(slider.fill->fillAmount, 0.8, 0.01);
}

TEST_F(Panels, ADisplayShowsOneValueOrAPairWithOneDecimal) {
    auto& display = Make("{Text: {}, DisplayScript: .}").Get<DisplayScript>();
    display.OnValueChanged(0.8F);
    EXPECT_EQ(display.description->text, "0.8");
    display.OnValueChanged(-0.5F, -1);
    EXPECT_EQ(display.description->text, "-0.5,-1.0");
}

TEST_F(Panels, AGroupOfButtonsDropsClicksWithinASecondAndOneReleasesItself) {
    Make(R"(
        id: group
        InGameUI: {OnButtonClick: group.Testing2}
        Testing: {}
        children:
          - {use: ui/touch_button, label: Timed, MyVRButton: {MultiColliderPress: false}})");
    auto& button = Named<MyVRButton>("Timed");
    for (const long clicks : {1, 1, 2}) {
        button.TriggerEnterSimulate();
        Wait(0.65);
        EXPECT_TRUE(button.IsPresssed());
        Wait(0.1);
        EXPECT_EQ(Logged("It worked"), clicks);
    }
}

}  // namespace
}  // namespace varnel
