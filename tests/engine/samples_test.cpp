/*
 * Plays two sample scenes: a match and bulb set off by the fire button, and a forest planted at
 * random. The first is checked at fixed moments along its timeline, the second by the number and
 * placing of its trees.
 */
#include "support/hands_test.h"

namespace varnel {
namespace {

using Samples = HandsTest;

TEST_F(Samples, TheFireButtonBurnsTheMatchAndShakesTheBulb) {
    Make("{use: workshop/widgets, at: [0, 0, -0.7]}");
    Wait(1);
    EXPECT_FALSE(Named("flame").active());
    headset.input.development.fire = true;
    // Counted from the button, the checks fall at 1.7, 14.2, 14.8 and 27.5 s, so a changed wait
    // shifts all those after it.
    Wait(1.7);
    EXPECT_TRUE(Named("darkBulb").active());
    EXPECT_THAT(Named("dust").children(), testing::Not(testing::IsEmpty()));
    Wait(12.5);
    EXPECT_TRUE(Named("bulb").active());
    EXPECT_THAT(Named("smokeA").children(), testing::IsEmpty());
    Wait(0.6);
    EXPECT_THAT(Named("smokeA").children(), testing::Not(testing::IsEmpty()));
    Wait(12.7);
    EXPECT_FALSE(Named("flame").active());
}

TEST_F(Samples, TheForestFillsAboutHalfOfItsHoneycomb) {
    const Object& forest = Make(
        "ForestMaker: {m_treeTemplate: workshop/tree, m_amount: 10, m_ground: ground}\nchildren: "
        "[{id: ground}]");
    Frame();
    // The grid has 11 by 11 cells, about 60 of them filled. Child 0 is the ground, so it is left
    // out here and in the loop.
    EXPECT_NEAR(forest.children().size() - 1, 121 / 2.0, 15);
    for (size_t i = 1; i < forest.children().size(); ++i) {
        const vec3 tree = forest.Child(i).position();
        // Rows lie 1.866 apart. In row 1 a tree at x = 1 gives 1 + 1 = 2, which is even, while x =
        // 2 would give 3.
        EXPECT_EQ(std::lround(tree.x + tree.z / 1.866) % 2, 0)
            << "odd rows are set off by half a cell";
    }
}

}  // namespace
}  // namespace varnel
