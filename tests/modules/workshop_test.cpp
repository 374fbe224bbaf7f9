#include "runtime/render/view.h"
#include "runtime/toolkit/tracked_rig.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/image.h"
#include "support/module_test.h"
#include "walkthrough/sight.h"

namespace varnel {
namespace {

using Workshop = ModuleTest;

// The card that says what to try stays whole in view while the user works at the first bench,
// where it is tried.
TEST_F(Workshop, TheInstructionsAreInViewWhileTheUserWorksAtTheFirstBench) {
    PlayInto("samples", 1, 1);
    const Object& card = walkthrough::FindButton("Try me")->FindInParents<Canvas>()->object();
    const View view{TrackedRig::Local()->head->pose(), FieldOfView::OfScreen(1280, 720)};
    ASSERT_LT(glm::distance(Flat(view.eye.position), Flat(Named("handling").position())), 1);
    const vec2 half = card.Get<Image>().size / 2.0F;
    for (const vec2 corner : {-half, half, vec2(-half.x, half.y), vec2(half.x, -half.y)}) {
        const vec2 seen = view.Project(card.matrix() * vec4(corner, 0, 1));
        EXPECT_EQ(seen, glm::clamp(seen, vec2(0), vec2(1))) << seen.x << ", " << seen.y;
    }
}

}  // namespace
}  // namespace varnel
