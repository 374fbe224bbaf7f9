#include "engine/interaction/object_highlighter.h"
#include "runtime/render/animation.h"
#include "runtime/ui/text.h"
#include "support/scene_test.h"

namespace varnel {
namespace {

// The eye is at the origin and looks along -Z.
class Rendering : public SceneTest {
protected:
    static constexpr int kSize = 128;

    Picture Look() { return headset.Capture(Pose{}, kSize, kSize); }
    /// The point of the plane z = -1 that a pixel of a square picture shows.
    static vec3 OnPlane(vec2 pixel, int size) {
        const Ray ray = View{{}, FieldOfView::OfScreen(size, size)}.RayThrough(
            (pixel + 0.5F) / static_cast<float>(size));
        return ray.At(-1 / ray.direction.z);
    }
    vec3 ColorAt(vec3 point) {
        const glm::ivec2 pixel =
            View{{}, FieldOfView::OfScreen(kSize, kSize)}.Project(point) * float{kSize};
        const Picture picture = Look();
        const uint8_t* rgb = picture.At(pixel.x, pixel.y);
        return {rgb[0], rgb[1], rgb[2]};
    }
};

TEST_F(Rendering, APulseBrightensOnlyItsOwnPartAndIsRestored) {
    const vec3 left(-0.15, 0.05, -0.5);
    const vec3 right(0.15, 0.05, -0.5);
    auto& glow = Make("{use: part, model: rv_tray/clamp, at: [-0.15, 0, -0.5], turn: [90, 0, 0]}")
                     .Get<ObjectHighlighter>();
    Make("{use: part, model: rv_tray/clamp, at: [0.15, 0, -0.5], turn: [90, 0, 0]}");
    const Picture before = Look();
    const vec3 plain = ColorAt(left);
    const vec3 neighbour = ColorAt(right);

    glow.Pulse();
    Wait(1);
    EXPECT_GT(ColorAt(left).g, plain.g + 50);
    EXPECT_EQ(ColorAt(right), neighbour);
    Wait(1);
    EXPECT_THAT(ColorAt(left), IsNear(plain, 3));
    Wait(0.5);
    glow.StopPulse();
    EXPECT_TRUE(Look().bytes == before.bytes);
}

TEST_F(Rendering, CopiesAreOneDrawAndWhatIsOutOfViewIsNone) {
    Make(
        "{children: [{use: part, model: hardware/split_key, at: [0, 0, -3], row: {count: 40, step: "
        "[0.01, 0, 0]}}]}");
    Make("{MeshRenderer: {model: rv_tray/wedge_stay, castsShadow: false}, at: [0, 0, 3]}");
    ObjectHighlighter::Running().front()->Pulse();
    Wait(0.5);
    Look();
    EXPECT_EQ(headset.stats().drawCalls, 2) << "one for the picture and one for the shadows";
}

TEST_F(Rendering, DirtFadesAwayAndAGhostLetsThingsShowThrough) {
    const vec3 middle(0, 0, -0.5);
    Make("{MeshRenderer: workshop/test_plate, at: [0, 0, -0.5], turn: [90, 0, 0]}");
    const vec3 clean = ColorAt(middle);
    Material& dirt = Make("{use: stain, size: 0.3, at: [0, 0, -0.49], turn: [90, 0, 0]}")
                         .Get<MeshRenderer>()
                         .material();
    EXPECT_LT(ColorAt(middle).b, clean.b - 50);
    dirt.SetFloat(FloatProperty::_Transtion1, 0.4F);
    EXPECT_EQ(ColorAt(middle), clean);

    Make(
        "{use: ghost, model: workshop/test_plate, active: true, at: [0, 0, -0.4], turn: [90, 0, "
        "0]}");
    const vec3 through = ColorAt(middle);
    EXPECT_GT(through.g, through.r + 10);
    EXPECT_GT(through.r, clean.r / 2);
}

TEST_F(Rendering, AGhostTintsAStainBehindItThatIsLargerThanItself) {
    const vec3 middle(0, 0, -0.5);
    Make("{MeshRenderer: workshop/test_plate, at: [0, 0, -0.5], turn: [90, 0, 0]}");
    Make("{use: stain, size: 1.5, at: [0, 0, -0.49], turn: [90, 0, 0]}");
    const vec3 stained = ColorAt(middle);
    Make(
        "{use: ghost, model: workshop/test_plate, active: true, at: [0, 0, -0.45], turn: [90, 0, "
        "0]}");
    EXPECT_GT(ColorAt(middle).g, stained.g + 10);
}

TEST_F(Rendering, APartAtItsPlaceHidesItsGhostThere) {
    // The seated part's pose is composed otherwise than its ghost's, so the two differ in their
    // last bits; the ghost must not show through in stripes.
    Make("{MeshRenderer: workshop/test_plate, at: [0, 0, -1], turn: [90, 0, 0]}");
    const Picture seated = Look();
    Make(
        "{use: ghost, model: workshop/test_plate, active: true, at: [0, 0, -1.000001], turn: "
        "[90.001, 0.001, 0]}");
    const Picture both = Look();
    int tinted = 0;
    for (int y = kSize / 4; y < kSize * 3 / 4; ++y) {
        for (int x = kSize / 4; x < kSize * 3 / 4; ++x) {
            if (!std::equal(both.At(x, y), both.At(x, y) + 3, seated.At(x, y))) ++tinted;
        }
    }
    EXPECT_EQ(tinted, 0);
}

TEST_F(Rendering, APartCastsAShadowOnTheDeck) {
    const vec3 spot(0, -0.5, -1);
    Make("{MeshRenderer: workshop/test_plate, at: [0, -0.508, -1]}");
    const vec3 open = ColorAt(spot);
    Make("{MeshRenderer: workshop/test_plate, at: [0, 0, -1]}");
    EXPECT_LT(ColorAt(spot).g, open.g - 20);
}

// The user's menu stands over everything, yet a hand that reaches it from in front is seen at it.
// The eye sees the plane z = -1 from -0.73 to 0.73 either way; the menu covers it to 0.4.
TEST_F(Rendering, APanelOverEverythingShowsAHandInFrontOfItAlone) {
    const auto plate = [this](vec3 at, float size, bool overPanels) {
        Make(
            fmt::format("{{MeshRenderer: {{model: workshop/test_plate, overPanels: {}}}, at: [{}, "
                        "{}, {}], turn: [90, 0, 0], scale: {}}}",
                        overPanels, at.x, at.y, at.z, size));
    };
    const auto isRed = [](vec3 rgb) { return rgb.r > 200 && rgb.g < 30 && rgb.b < 30; };
    Make("{at: [0, 0, -1], Canvas: {onTop: true}, Image: {size: 0.8, color: '#ff0000'}}");
    plate({-0.1, 0.1, -0.5}, 0.3, false);  // a wall nearer than the menu
    plate({0.1, 0.1, -0.5}, 0.3, true);    // a hand in front of it
    plate({-0.4, -0.4, -2}, 0.3, true);    // a hand beyond it
    // Beside the menu, a hand behind an ordinary panel stays behind it.
    Make("{at: [0.3, 0, -0.5], Canvas: {}, Image: {size: 0.1, color: '#0000ff'}}");
    plate({0.42, 0, -0.7}, 0.3, true);

    EXPECT_TRUE(isRed(ColorAt({-0.2, 0.2, -1})));
    EXPECT_FALSE(isRed(ColorAt({0.2, 0.2, -1})));
    EXPECT_TRUE(isRed(ColorAt({-0.2, -0.2, -1})));
    EXPECT_THAT(ColorAt({0.6, 0, -1}), IsNear(vec3(0, 0, 255), 2));
}

TEST_F(Rendering, AnAnimationMovesAModelsPiece) {
    auto& animation =
        Make("{MeshRenderer: workshop/flame, Animation: {}, at: [0, 0, -0.3]}").Get<Animation>();
    const vec3 top(0, 0.2, -0.3);
    EXPECT_LT(ColorAt(top).r, 50);
    animation.Play();
    Wait(1);
    EXPECT_GT(ColorAt(top).r, 200);
}

TEST_F(Rendering, AZoomViewShowsWhatItsCameraSeesUpright) {
    Make("{at: [0, 1, 5], turn: [0, 180, 0], Canvas: {}, Image: {size: 2, color: '#ff0000'}}");
    Make(R"(
        ZoomView: {zoomCamera: lens, renderImage: screen, textureSize: 32}
        children:
          - {id: lens, turn: [0, 180, 0], Camera: {}}
          - {id: screen, at: [0, 0, -0.2], turn: [90, 0, 0], MeshRenderer: {model: workshop/picture, sharedMaterial: unlit}})");
    EXPECT_THAT(ColorAt({0, 0.04, -0.2}), IsNear(vec3(255, 0, 0), 2));
    EXPECT_LT(ColorAt({0, -0.04, -0.2}).r, 50);
}

TEST_F(Rendering, LongTextWrapsAndShrinksToStayInItsBox) {
    auto& text =
        Make("{at: [0, 0, -1], scale: 0.001, Canvas: {}, Text: {size: [600, 400], fontSize: 120}}")
            .Get<Text>();
    text.text = "Ladder/Cables should not be tangled. Scaffold should be closed for free movement";
    const Picture picture = Look();
    Bounds ink;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (*picture.At(x, y) > 100) ink.Include(OnPlane(vec2(x, y), kSize));
        }
    }
    EXPECT_THAT(ink.size().x, testing::AllOf(testing::Gt(0.45), testing::Le(0.6)));
    EXPECT_THAT(ink.size().y, testing::AllOf(testing::Gt(0.25), testing::Le(0.4)));
}

// Every line begins and ends with the straight stem of an "l", so each row of ink must start and
// end at the same place: a line pushed along by a space, or a letter that leans, shows as rows
// that stand out. The stems lie inside the box, and no further in than a letter's side bearing.
TEST_F(Rendering, WrappedLinesKeepToTheSidesOfTheirBox) {
    constexpr int kFine = 1024;
    // In metres, for a box 0.8 wide and a font size of 0.1; a side bearing is under a tenth of it.
    constexpr float kBoxSide = 0.4F;
    constexpr float kBearing = 0.1F * 0.1F;
    // The ends of the stems are softened, so the rows at the top and bottom of a line are left out.
    constexpr int kSoftRows = 2;
    auto& text = Make(
                     "{at: [0, 0, -1], scale: 0.002, Canvas: {}, Text: {size: [400, 240], "
                     "fontSize: 50, text: 'lil lil lil lil lil lil lil lil lil lil lil lil lil lil "
                     "lil lil lil lil lil lil'}}")
                     .Get<Text>();
    const float pixel = OnPlane({1, 0}, kFine).x - OnPlane({0, 0}, kFine).x;
    for (const Align align : {Align::Left, Align::Right}) {
        SCOPED_TRACE(align == Align::Left ? "left" : "right");
        text.align = align;
        const Picture picture = headset.Capture(Pose{}, kFine, kFine);
        std::vector<std::optional<int>> edgeOfRow(kFine);
        for (int y = 0; y < kFine; ++y) {
            for (int x = 0; x < kFine; ++x) {
                if (*picture.At(x, y) <= 128) continue;
                if (!edgeOfRow[y] || align == Align::Right) edgeOfRow[y] = x;
            }
        }
        std::vector<float> edges;
        int lines = 0;
        for (int y = kSoftRows; y < kFine - kSoftRows; ++y) {
            if (edgeOfRow[y] && !edgeOfRow[y - 1]) ++lines;
            if (!edgeOfRow[y] || !edgeOfRow[y - kSoftRows] || !edgeOfRow[y + kSoftRows]) continue;
            edges.push_back(std::abs(OnPlane(vec2(*edgeOfRow[y], y), kFine).x));
        }
        EXPECT_EQ(lines, 3);
        ASSERT_FALSE(edges.empty());
        const auto [nearest, farthest] = std::ranges::minmax(edges);
        EXPECT_LE(farthest - nearest, pixel * 1.01F);
        EXPECT_THAT(nearest,
                    testing::AllOf(testing::Gt(kBoxSide - kBearing), testing::Le(kBoxSide)));
    }
}

}  // namespace
}  // namespace varnel
