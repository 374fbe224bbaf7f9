#include "runtime/xr/desktop_headset.h"
#include "support/scene_test.h"

namespace varnel {
namespace {

using ControlsLineTest = SceneTest;

// The line names every control, and with no sound device also says so, and still none of its
// letters runs off the window's sides, even in a small window.
TEST_F(ControlsLineTest, SaysWhenTheNarrationIsSilentAndFitsTheWindow) {
    for (const vec2 window : {vec2(640, 360), vec2(1280, 720), vec2(1920, 1080)}) {
        for (const bool typing : {false, true}) {
            SCOPED_TRACE(fmt::format("{} by {}, typing {}", window.x, window.y, typing));
            std::array<size_t, 2> letters{};
            Input::Get().typing = typing;
            for (const bool silent : {false, true}) {
                const QuadList line = ControlsLine(window, Input::Get(), silent);
                for (const Quad& quad : line.quads()) {
                    EXPECT_GE(quad.rectangle.x, 0);
                    EXPECT_LE(quad.rectangle.z, window.x);
                }
                letters[silent] = line.quads().size();
            }
            EXPECT_GT(letters[1], letters[0] + 30) << "the silent line says no more";
        }
    }
}

}  // namespace
}  // namespace varnel
