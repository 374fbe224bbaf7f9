#include "runtime/audio/audio_source.h"
#include "runtime/core/content.h"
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
                const QuadList line = ControlsLine(window, Input::Get(), silent, "");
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

// Without sound the window writes out what the narration says, while it plays: above the line, in
// as many rows as it takes to stay within even a small window.
TEST_F(ControlsLineTest, WritesOutTheNarrationWhileItPlays) {
    auto& voice = Make("{AudioSource: {clip: workshop/welcome, label: voice}}").Get<AudioSource>();
    EXPECT_EQ(AudioSource::SpokenNow(), "");
    voice.Play();
    const std::string words = AudioSource::SpokenNow();
    EXPECT_EQ(words, Content::Get().Document("narration/workshop")["welcome"]["say"].Text());

    const vec2 window(640, 360);
    const auto top = [&](const std::string& spoken) {
        float highest = 0;
        const QuadList line = ControlsLine(window, Input::Get(), true, spoken);
        for (const Quad& quad : line.quads()) {
            EXPECT_GE(quad.rectangle.x, 0);
            EXPECT_LE(quad.rectangle.z, window.x);
            highest = std::max(highest, quad.rectangle.w);
        }
        return highest;
    };
    const size_t plain = ControlsLine(window, Input::Get(), true, "").quads().size();
    EXPECT_GT(ControlsLine(window, Input::Get(), true, words).quads().size(), plain + 60)
        << "the words are not written";
    EXPECT_GT(top(words), top(""));
    EXPECT_GT(top(words + ' ' + words), top(words)) << "longer words do not take a further row";

    Wait(voice.clip.length() + 0.1);
    EXPECT_EQ(AudioSource::SpokenNow(), "");

    // A clip of a bank is written too, with the letters that it spells out for the voice as one
    // word.
    const Node& bank = Content::Get().Document("narration/module5")["Module5_Sound"];
    EXPECT_THAT(Clip::Read(bank["Bathtub_Quench_VO1"]).words(),
                testing::HasSubstr("above the RV tray."));
}

}  // namespace
}  // namespace varnel
