/*
 * Plays module 10 to its end to check its timings and the state that it leaves, then enters it at
 * chosen steps to check the order in which parts may be seated. The two later tests use PlayInto
 * to reach a step and Place to bring a part to a seat, then look at which parts and seats the
 * module has opened or closed.
 */
#include "modules/standard/silent_module_test.h"

namespace varnel {
namespace {

using Module10 = SilentModuleTest;

TEST_F(Module10, KeepsItsWaitsAndRestsOverAWholeRingOnACleanTray) {
    Play("module-10", 5);

    ExpectTimings({{"M10_S0_Introduction", 1, 1, {0}},
                   {"M10_S1_Support_Legs", 1, 2, {1}},
                   {"M10_S2_Install_Quench_Ring", 3, 5, {4}},
                   {"M10_S3_Secure_Quench_Ring", 1, 1, {0}}});
    EXPECT_EQ(Logged("All Steps Completed"), 0);
    EXPECT_THAT(sim().M10QuenchRingInteractableMiddle->object().position(),
                IsNear(vec3(-1.15, 17.66, 0), 1e-3))
        << "the segments go with the ring";
    // The gaskets must have come down to height 0 by the end, to within a tenth of a millimetre.
    EXPECT_NEAR(sim().M10QuenchGaskets->position().y, 0, 1e-4);
    for (const Interactable* part : Interactable::Running()) EXPECT_FALSE(part->grabEnabled());
    for (const ObjectHighlighter* glow : ObjectHighlighter::Running())
        EXPECT_FALSE(glow->pulsing());
    // An empty list would let the loop over the stains pass without checking one.
    ASSERT_FALSE(sim().M10Dirt.empty());
    for (const Ref<Object>& stain : sim().M10Dirt)
        EXPECT_EQ(stain->Get<MeshRenderer>().material().cleanliness(), 1);
}

TEST_F(Module10, TheKeysComeWithTheRightLeg) {
    constexpr size_t kLegs = 2;
    PlayInto("module-10", kLegs, 1.1);
    // The legs are deliberately swapped: the right one goes to the left seat and must be accepted
    // there. The keys stay hidden until the other seat is filled too.
    Place(sim().M10SupportLegInteractableRight, sim().M10SupportLegSnapzoneLeft);
    EXPECT_FALSE(sim().M10SupportLegInteractableRight->grabEnabled()) << "the legs are alike";
    EXPECT_FALSE(sim().M10SplitKeys->active());
    Place(sim().M10SupportLegInteractableLeft, sim().M10SupportLegSnapzoneRight);
    EXPECT_TRUE(sim().M10SplitKeys->active());
}

TEST_F(Module10, TheMiddleSegmentGoesInOnlyAfterBothSides) {
    constexpr size_t kSideSegments = 4;
    PlayInto("module-10", kSideSegments, 1.1);
    const Ref<Interactable> middle = sim().M10QuenchRingInteractableMiddle;
    const Ref<SnapZone> seat = sim().M10QuenchRingSnapzoneMiddle;

    Place(sim().M10QuenchRingInteractableRight, sim().M10QuenchRingSnapzoneRight);
    // With one side still open, the middle segment stays within 5 cm of its seat but is not
    // snapped. The whole ring has no colliders yet, so it offers nothing to take hold of.
    Place(middle, seat);
    EXPECT_THAT(middle->object().position(), IsNear(seat->object().position(), 0.05));
    EXPECT_FALSE(seat->snappedObject());
    EXPECT_THAT(sim().M10QuenchRingParentInteractable->colliders(), testing::IsEmpty());

    Place(sim().M10QuenchRingInteractableLeft, sim().M10QuenchRingSnapzoneLeft);
    Place(middle, seat);
    // The module gets 1.2 seconds to act on the last segment. After that the middle one has given
    // up its colliders and the seat for the whole ring is open.
    Wait(1.2);
    EXPECT_THAT(middle->colliders(), testing::IsEmpty());
    EXPECT_TRUE(sim().M10QuenchRingParentSnapzone->open());
}

}  // namespace
}  // namespace varnel
