#include "runtime/ui/text.h"
#include "support/scene_test.h"

namespace varnel {
namespace {

class DistinctCode : public SceneTest {};

// Each zero gets a slash and each capital I two bars, wherever they stand in the code; an O, a 1
// and any other letter get nothing.
TEST_F(DistinctCode, MarksEveryZeroAndCapitalIAndNothingElse) {
    const Text& text = Make("Text: {size: [600, 100], distinctCode: true}").Get<Text>();
    const struct {
        const char* code;
        size_t marks;
    } cases[] = {{"LIW5XA", 2}, {"O0I1XY", 3}, {"ABCDEF", 0}, {"I0I0I0", 9}, {"O1O1O1", 0}};
    for (const auto& [code, marks] : cases) {
        const_cast<Text&>(text).text = code;
        QuadList quads;
        Layout layout;
        text.Paint(layout, quads);
        EXPECT_EQ(quads.quads().size(), CountLetters(code) + marks) << code;
    }
}

}  // namespace
}  // namespace varnel
