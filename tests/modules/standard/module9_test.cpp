/*
 * Plays module 9, in full or up to a chosen step, and checks its timings, its teleports and where
 * beams, panels and slings lie. Tests of the finished tray use Play and then read the recorded
 * passages or the scene; others stop part way with PlayInto, to see pieces before they settle or
 * to snap panels in by hand. They reach the scene through sim(), which looks the reactor up anew
 * at each call, so a run has to come first. The helpers at the top serve the last test, which
 * compares triangles with a box as seen from above.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "modules/standard/silent_module_test.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/render/model.h"

namespace varnel {
namespace {

using Module9 = SilentModuleTest;

// How far a set of points reaches along an axis.
template <size_t N>
std::pair<float, float> Extent(const std::array<vec2, N>& points, vec2 axis) {
    // Starting from a real point keeps the range right where all the values are negative, as a
    // start from 0 would not.
    float low = glm::dot(points[0], axis);
    float high = low;
    for (const vec2 point : points) {
        low = std::min(low, glm::dot(point, axis));
        high = std::max(high, glm::dot(point, axis));
    }
    return {low, high};
}

// Whether a triangle, seen from above, covers any of a box's footprint: no line along a side of
// either separates them.
bool CoversFootprint(const std::array<vec2, 3>& triangle, vec2 low, vec2 high) {
    const std::array<vec2, 4> box{low, vec2(high.x, low.y), high, vec2(low.x, high.y)};
    // Two flat convex shapes are apart exactly when their extents are apart along the normal of
    // some side. The box needs two such axes, as its opposite sides are parallel.
    std::vector<vec2> axes{{1, 0}, {0, 1}};
    for (size_t i = 0; i < 3; ++i) {
        const vec2 side = triangle[(i + 1) % 3] - triangle[i];
        // The normal keeps the side's length, so kTouch shrinks or grows with it: for a side of
        // 0.5, 1e-4 along this axis is 0.0002 across the floor.
        axes.emplace_back(-side.y, side.x);
    }
    constexpr float kTouch = 1e-4F;
    return std::ranges::none_of(axes, [&](vec2 axis) {
        const auto [a0, a1] = Extent(triangle, axis);
        const auto [b0, b1] = Extent(box, axis);
        // Shapes that merely touch count as apart: a triangle from 1 to 2 beside a box from 0 to 1
        // gives 1 <= 1 + kTouch.
        return a1 <= b0 + kTouch || b1 <= a0 + kTouch;
    });
}

TEST_F(Module9, PlacesTheRestOnTimeAndInTheirSeats) {
    Play("module-9");

    const std::string beams = "M9_S1_Installation_Main_and_SecondaryBeams";
    const std::string sleeve = "M9_S2_Installation_ThermalSleeve_and_TPiece";
    const std::string panels = "M9_S3_Installation_QuenchTrayPanels";
    // Each row gives step, index, duration and the times of its chimes, in seconds from the
    // passage's start. An empty list means that the passage must have no sound at all.
    ExpectTimings({{beams, 2, 3, {3}},
                   {beams, 3, 4, {}},
                   {beams, 4, 3, {}},
                   {beams, 5, 3, {2}},
                   {sleeve, 1, 2, {2}},
                   {sleeve, 2, 2, {2}},
                   {sleeve, 5, 0, {0}},
                   {panels, 1, 5, {5}},
                   {panels, 2, 3, {3}},
                   {"M9_S4_Securing_QuenchPanels", 1, 3, {2, 3}},
                   {"M9_S5_Installing_QuenchManway", 0, 2, {}},
                   {"M9_S6_FinalCleanup", 0, 2, {}}});
    EXPECT_EQ(During("M9_S0_Introduction", 0).sounds.size(), 4 + 1) << "the last page chimes twice";

    // Each piece is checked along one axis, the one named beside its seat; the other two are not
    // compared.
    const std::tuple<Ref<Object>, Axis, double> seats[] = {
        {sim().AutoPlacedSecondaryBeams, Y, 0},
        {sim().AutoPlacedClosingPlatesMainBeam, Y, 17.217},
        {sim().AutoPlacedClosingPlateSecondaryBeam, Y, 17.216},
        {sim().AutoPlacedTapeGasket, Y, 17.223},
        {sim().AutoPlacedNuts1, Y, 17.1284},
        {sim().AutoPlacedNuts2, X, 1.4416},
        {sim().AutoplacedBolts1, Y, 17.1942},
        {sim().AutoPlacedBolts2, Y, 17.0661},
        {sim().AutoPlacedBolts3, X, 1.3795},
        {sim().AutoPlacedBolts4, X, 1.5068},
        {sim().AutoPlacedSKTpiece, Y, 0},
        {sim().AutoPlacedQuenchPanel.back(), Y, 17.247},
        {sim().AutoPlacedQuenchPanelMod9, Y, 17.247},
        {sim().AutoPlacedSKQuechPanel, Y, 0}};
    for (const auto& [parts, axis, seat] : seats) {
        EXPECT_TRUE(parts->active()) << seat;
        EXPECT_NEAR(parts->position()[axis], seat, 1e-4);
    }
}

TEST_F(Module9, TheOuterPanelsGoInInEitherOrderWithNoLateTeleport) {
    constexpr size_t kOuterPanels = 13;
    // The gap is the seconds between laying the two panels; teleportsBetween is how many teleports
    // have come by 0.4 s after the second.
    struct Case {
        bool leftFirst;
        double gap;
        int teleportsBetween;
    };
    for (const auto [leftFirst, gap, teleportsBetween] :
         {Case{true, 2, 1}, Case{true, 0.5, 0}, Case{false, 2, 0}}) {
        SCOPED_TRACE(fmt::format("left first: {}, {} s apart", leftFirst, gap));
        PlayInto("module-9", kOuterPanels, 2.1);
        Owner listener;
        int teleports = 0;
        // Added once the module has reached the step, so teleports on the way there are not
        // counted.
        sim().instantTeleporter->Teleported.Add(&listener, [&] { ++teleports; });
        const auto lay = [](bool left) {
            left ? sim().OuterQuenchLeftSnapzone->Snap(*sim().OuterQuenchLeft)
                 : sim().OuterQuenchRightSnapzone->Snap(*sim().OuterQuenchRight);
        };

        lay(leftFirst);
        Wait(gap);
        EXPECT_TRUE(
            (leftFirst ? sim().OuterQuenchRightSnapzone : sim().OuterQuenchLeftSnapzone)->open());
        lay(!leftFirst);
        Wait(0.4);
        EXPECT_THAT(SnapZone::Running(), testing::IsEmpty());
        EXPECT_EQ(teleports, teleportsBetween);
        Wait(3);
        // This also catches a teleport that comes late. With the left panel first and a gap of 0.5
        // s, the first one must be dropped and not just delayed, or the count would reach 2.
        EXPECT_EQ(teleports, teleportsBetween + 1) << "only the one back to the manway follows";
    }
}

// What covers the beams appears just above them, and does not hang in the air before it settles.
// Nothing holds what is placed by itself, so it comes into view only just above where it settles.
TEST_F(Module9, WhatIsPlacedByItselfStartsJustAboveItsSeat) {
    constexpr size_t kMainBeams = 1;
    PlayInto("module-9", kMainBeams, 0);
    const std::pair<Ref<Object>, double> pieces[] = {
        {sim().AutoPlacedSecondaryBeams, 0},
        {sim().AutoPlacedClosingPlatesMainBeam, 17.217},
        {sim().AutoPlacedClosingPlateSecondaryBeam, 17.216},
        {sim().AutoPlacedTapeGasket, 17.223}};
    for (const auto& [piece, seat] : pieces) {
        // The position is already set while the piece is still hidden, so it can be checked before
        // the piece comes into view.
        EXPECT_FALSE(piece->active()) << seat;
        EXPECT_GT(piece->position().y, seat + 0.02) << seat;
        EXPECT_LT(piece->position().y, seat + 0.1) << seat;
    }
}

// Slings hang in the vessel only while they hold a panel, and so never empty.
TEST_F(Module9, TheSlingsComeInWithThePanelsTheyHoldAndGoOnceThoseAreDown) {
    constexpr size_t kOuterPanels = 13;
    const auto slings = [] {
        std::vector<const Object*> shown;
        for (const char* model : {"quench_tray/slings", "lifting/panel_sling"}) {
            const auto sling = Model::Load(Node::Parse(model, "test.yaml"));
            // Slings are told by their model, and the search covers running renderers, so one that
            // is hidden does not count.
            for (const MeshRenderer* renderer : MeshRenderer::Running()) {
                if (renderer->model == sling) shown.push_back(&renderer->object());
            }
        }
        return shown;
    };
    PlayInto("module-9", 1, 0.5);
    EXPECT_THAT(slings(), testing::IsEmpty()) << "while the beams go in";
    PlayInto("module-9", kOuterPanels, 2.1);
    const std::vector<const Object*> waiting = slings();
    ASSERT_EQ(waiting.size(), 1U) << "with the panels that wait to be lowered";
    // The sling hangs from the last group of panels as its child, so it moves with them.
    EXPECT_EQ(waiting[0]->parent(), &*sim().AutoPlacedQuenchPanel.back());
    Play("module-9");
    EXPECT_THAT(slings(), testing::IsEmpty()) << "once the tray is laid";
}

TEST_F(Module9, ThePanelsLoweredPastTheTPieceLeaveRoomForIt) {
    Play("module-9");
    const Bounds tPiece = sim().TPiece->object().Get<MeshRenderer>().bounds();
    // The bounds are a box along the world's axes, so this footprint is at least as large as the
    // T-piece itself and the check errs on the strict side.
    const vec2 low(tPiece.min.x, tPiece.min.z);
    const vec2 high(tPiece.max.x, tPiece.max.z);

    size_t triangles = 0;
    for (const Ref<Object>& panels : sim().AutoPlacedQuenchPanel) {
        const MeshRenderer& renderer = panels->Get<MeshRenderer>();
        const Model& model = *renderer.model;
        for (size_t node = 0; node < model.nodes.size(); ++node) {
            // The node's rest matrix applies first and the object's second, which brings the
            // vertices into the world, where the T-piece's bounds are.
            const mat4 matrix = panels->matrix() * model.restMatrices[node];
            for (const Primitive* primitive : model.nodes[node].primitives) {
                const auto& [vertices, indices] = std::tie(primitive->vertices, primitive->indices);
                // Three indices make a triangle, and spare ones at the end are left out: 7 indices
                // give triangles at 0 and 3, as 6 + 2 is not below 7.
                for (size_t i = 0; i + 2 < indices.size(); i += 3, ++triangles) {
                    std::array<vec2, 3> triangle{};
                    for (size_t corner = 0; corner < 3; ++corner) {
                        const vec3 at = matrix * vec4(vertices[indices[i + corner]].position, 1);
                        triangle[corner] = {at.x, at.z};
                    }
                    ASSERT_FALSE(CoversFootprint(triangle, low, high))
                        << "a triangle at (" << triangle[0].x << ", " << triangle[0].y << ")";
                }
            }
        }
    }
    // Had no triangle been read, the loops would have passed without comparing anything.
    EXPECT_GT(triangles, 0U);
}

}  // namespace
}  // namespace varnel
