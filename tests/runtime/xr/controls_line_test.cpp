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

// Some words are said once, while the trainee still looks at the part: they stay written, fainter,
// until other words are spoken or the narration is cut off, and an effect does not take them away.
TEST_F(ControlsLineTest, KeepsTheLastWordsUntilOthersAreSpoken) {
    auto& voice = Make("{AudioSource: {clip: workshop/welcome, label: voice}}").Get<AudioSource>();
    auto& effects = Make("{AudioSource: {clip: effects/chime}}").Get<AudioSource>();
    auto& other = Make("{AudioSource: {clip: workshop/nothing, label: voice}}").Get<AudioSource>();
    voice.Play();
    const std::string welcome = AudioSource::SpokenNow();
    EXPECT_EQ(AudioSource::SaidLast(), "") << "words that are still spoken are not yet past";
    Wait(voice.clip.length() + 0.1);
    EXPECT_EQ(AudioSource::SpokenNow(), "");
    EXPECT_EQ(AudioSource::SaidLast(), welcome);
    effects.Play();
    Wait(effects.clip.length() + 0.1);
    EXPECT_EQ(AudioSource::SaidLast(), welcome) << "an effect took the words away";

    // Written fainter than words that are spoken, and than the controls, but in as many letters.
    const auto bright = [](const QuadList& line) {
        return std::ranges::count_if(line.quads(), [](const Quad& quad) {
            return quad.kind == static_cast<float>(Quad::Glyph) && quad.color.r > 0.9F;
        });
    };
    const vec2 window(1280, 720);
    const QuadList spoken = ControlsLine(window, Input::Get(), true, welcome);
    const QuadList said = ControlsLine(window, Input::Get(), true, welcome, true);
    EXPECT_EQ(said.quads().size(), spoken.quads().size());
    EXPECT_GT(bright(spoken), 60);
    EXPECT_EQ(bright(said), 0);

    // The blink that shows a part comes on the narration's source after its words.
    voice.PlayClip(effects.clip);
    EXPECT_EQ(AudioSource::SaidLast(), welcome) << "a sound after the words took them away";

    other.Play();
    Wait(other.clip.length() + 0.1);
    EXPECT_EQ(AudioSource::SaidLast(),
              Content::Get().Document("narration/workshop")["nothing"]["say"].Text())
        << "newer words did not take the place of the old";
    other.Stop();
    EXPECT_EQ(AudioSource::SaidLast(), "") << "the narration was cut off, and its words stay";
    other.Play();
    other.PlayClip(effects.clip);
    Wait(effects.clip.length() + 0.1);
    EXPECT_EQ(AudioSource::SaidLast(), "") << "a sound that cut the words off left them standing";
}

}  // namespace
}  // namespace varnel
