/*
 * Drives two ways of cleaning with a cloth: one that counts strokes over an area, and one that
 * adds up the time of contact. Both end with the material at a cleanliness of 1 and a single
 * report. The first works through static members of SurfaceCleaner, so the material list and the
 * listener are set before the cloth moves.
 */
#include "engine/interaction/surface_cleaner.h"
#include "engine/interaction/timed_cleaners.h"
#include "support/hands_test.h"

namespace varnel {
namespace {

using CleaningTest = HandsTest;

TEST_F(CleaningTest, SixMovesOfTheClothCleanASurfaceAndNothingElseDoes) {
    Make(R"(
        children:
          - {use: grabbable, name: key, model: hardware/split_key, at: [-0.4, 1.3, -0.3]}
          - {use: stain, name: stain}
          - use: cleanup
            cloth: {at: [0.4, 1.3, -0.3]}
            area: {box: [1, 0.1, 0.6], center: [0, 1, -0.4], trigger: true})");
    for (const char* hidden : {"S_Cloth", "handler", "progress"}) Named(hidden).SetActive(true);
    Material& dirt = Named<MeshRenderer>("stain").material();
    SurfaceCleaner::dirtMat = {dirt};
    int reports = 0;
    SurfaceCleaner::CleaningDone.Add(&owner, [&] { ++reports; });

    // The key is drawn 0.7 through the area at its middle height, and the cloth passes at 1.3,
    // above the area's top at 1.05. Neither may clean anything.
    Take("key");
    CarryTo({-0.4, 1, -0.3});
    CarryTo({0.3, 1, -0.3});
    Take("S_Cloth");
    CarryTo({0.3, 1.3, -0.4});
    EXPECT_EQ(dirt.cleanliness(), 0);

    Shift({0, -0.25, 0});
    Wait(3);
    EXPECT_NEAR(Named<Image>("fill").fillAmount, 0.32, 1e-4) << "lying still counts once";
    // The shader value runs to 0.4 for a full bar, so a fill of 0.32 gives 0.128.
    EXPECT_NEAR(dirt.GetFloat(FloatProperty::_Transtion1), 0.4 * 0.32, 1e-4);
    Shift({-0.47, 0, 0});
    EXPECT_EQ(reports, 0);
    Shift({-0.11, 0, 0});
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(dirt.cleanliness(), 1);
}

TEST_F(CleaningTest, ATimedCleanerAddsUpFiveSecondsOfCloth) {
    auto& cleaner = Make(R"(
        Collider: {box: 1, trigger: true}
        CleaningFunctionality: {fillAmount: bar, reactormaterial: grime}
        children:
          - {use: ui/progress_bar, id: bar, size: 1, at: [5, 0, 0]})")
                        .Get<CleaningFunctionality>();
    std::string events;
    cleaner.started.Add(&owner, [&] { events += "started "; });
    cleaner.cleaning.Add(&owner, [&] { events += "done "; });
    Object& cloth = Make("{use: cloth, at: [0, 3, 0]}");
    // Only contact counts, and a break keeps what was gathered: 3 s and 1.9 s make 4.9 of 5, a
    // fill of 0.98, while the 4 s out of reach add nothing. The second contact must not raise
    // started again.
    for (const auto& [height, seconds] : {std::pair(0, 3.0), {3, 4}, {0, 1.9}}) {
        cloth.SetPosition({0, height, 0});
        Wait(seconds);
    }
    EXPECT_EQ(events, "started ");
    EXPECT_NEAR(cleaner.fillAmount->value(), 0.98, 0.01);
    Wait(1);
    EXPECT_EQ(events, "started done ");
    EXPECT_EQ(cleaner.reactormaterial->cleanliness(), 1);
}

}  // namespace
}  // namespace varnel
