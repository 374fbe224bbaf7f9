/*
 * Drags a slider and a list with the right hand's ray, keeping the trigger held between movements,
 * and checks that both follow the ray and stop at their limits.
 */
#include "runtime/ui/scroll_area.h"
#include "runtime/ui/slider.h"
#include "support/scene_test.h"

namespace varnel {
namespace {

/// A user before a panel, whose elements are given in millimetres from its middle.
class Dragging : public SceneTest {
protected:
    void MakePanel(const std::string& element) {
        AddUser();
        Make("{use: ui/panel, size: 1000, at: [0, 1.4, -1], children: [" + element + "]}");
    }

    // Millimetres become metres around the panel's middle, so (-100, 0) is the point (-0.1, 1.4,
    // -1).
    void PointAt(float x, float y) {
        Await(body.Click(Side::Right, {x / 1000, 1.4F + y / 1000, -1}, 0));
    }

    void Trigger(float value) {
        headset.input.hand(Side::Right).trigger = value;
        Wait(0.1);
    }
};

TEST_F(Dragging, ASliderFollowsTheRayWhileTheTriggerIsHeld) {
    MakePanel(
        "{use: ui/progress_bar, id: bar, size: [400, 60], max: 8, Slider: {interactable: true}}");
    const auto& slider = Named<Slider>("bar");
    // The bar runs from -200 to 200, so -100 is a quarter of the way and a quarter of 8 is 2.
    PointAt(-100, 0);
    Trigger(1);
    EXPECT_NEAR(slider.value(), 2, 0.1);
    PointAt(400, 200);
    EXPECT_EQ(slider.value(), 8);
    Trigger(0);
    PointAt(0, 0);
    EXPECT_EQ(slider.fill->fillAmount, 1);
}

TEST_F(Dragging, AListFollowsTheRayAndStopsAtItsEnds) {
    MakePanel(
        "{id: list, Image: {size: [400, 300]}, ScrollArea: {content: rows},"
        " children: [{id: rows, children: [{row: {count: 5, step: 0}}]}]}");
    const auto& list = Named<ScrollArea>("list");
    PointAt(0, -100);
    Trigger(1);
    // Dragging up lowers the position, here to 0.5. Far beyond either edge it holds at 0 or 1, all
    // within one press.
    PointAt(0, 0);
    EXPECT_NEAR(list.verticalPosition(), 0.5, 0.02);
    PointAt(0, 400);
    EXPECT_EQ(list.verticalPosition(), 0);
    PointAt(0, -400);
    EXPECT_EQ(list.verticalPosition(), 1);
}

}  // namespace
}  // namespace varnel
