/*
 * Plays a generated video on a panel and reads the colour of captured pixels to tell which second
 * is showing. The fixture writes the file first, then starts a scene that uses its folder as
 * content, and counts how often the player reports its end. The last test decodes a shipped clip
 * directly, with no panel.
 */
#include "runtime/video/video_player.h"

#include "bake/video_writer.h"
#include "support/scene_test.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {
namespace {

using testing::HasSubstr;

// One colour for each second. Any two differ by 190 in two channels, so the tolerance cannot
// mistake one for another.
constexpr std::array<vec3, 3> kColors{{{220, 30, 30}, {30, 220, 30}, {30, 30, 220}}};
constexpr float kColorTolerance = 12;

// A site's folder with a video of three seconds: each has its colour above, and is black below.
struct SiteWithVideo {
    SiteWithVideo() {
        create_directories(folder.path() / "videos");
        bake::WriteVideo(video, 3 * bake::kFramesPerSecond, [](int frame) {
            Picture picture{64, 32, 4, std::vector<uint8_t>(size_t{64} * 32 * 4)};
            // The first 64 * 16 pixels are the upper half of the picture; the rest keep their
            // zeros and so are black.
            for (int i = 0; i < 64 * 16; ++i) {
                for (const Axis channel : {X, Y, Z})
                    picture.bytes[4 * i + channel] =
                        kColors[frame / bake::kFramesPerSecond][channel];
            }
            return picture;
        });
    }

    TemporaryFolder folder;
    // Declared after the folder because its initializer reads the folder's path.
    std::filesystem::path video = folder.path() / "videos/colors.mp4";
};

// The site is the first base, so the video is on disk before SceneTest is constructed with its
// folder, and the folder outlasts the scene.
class Video : protected SiteWithVideo, public SceneTest {
protected:
    Video() : SceneTest(SoundOutput::None, {.contentFolders = {folder.path()}}) {}

    Object& Panel(const std::string& video, bool loop = false) {
        Object& panel = Make(fmt::format(
            "{{use: ui/video_panel, title: Test, video: {}, loop: {}, at: [0, 0.055, -0.6]}}",
            video, loop));
        // The panel is still hidden at this point, so the search has to include hidden objects.
        panel.GetInChildren<VideoPlayer>(Hidden::Include).Ended.Add(&owner, [this] { ++ends; });
        return panel;
    }

    vec3 ColorAt(int row) {
        const Picture picture = headset.Capture(Pose{}, 64, 64);
        const uint8_t* pixel = picture.At(32, row);
        return {pixel[0], pixel[1], pixel[2]};
    }
    vec3 Above() { return ColorAt(26); }

    int ends = 0;
};

TEST_F(Video, PlaysFromWhenItIsShownAndEndsOnce) {
    Object& panel = Panel("colors");
    // Longer than the whole video: time spent hidden must not count as playing.
    Wait(5);
    panel.SetActive(true);
    EXPECT_THAT(Above(), IsNear(kColors[0], kColorTolerance));
    EXPECT_THAT(ColorAt(38), IsNear(vec3(0), kColorTolerance)) << "it stands upright";
    Wait(1.05);
    EXPECT_THAT(Above(), IsNear(kColors[1], kColorTolerance));
    // This makes 2.95 seconds since the panel was shown, just short of the end at 3.
    Wait(1.9);
    EXPECT_EQ(ends, 0);
    Wait(0.1);
    EXPECT_EQ(ends, 1);
    Wait(4);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(Above(), IsNear(kColors[2], kColorTolerance)) << "the last frame stays";

    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_THAT(Above(), IsNear(kColors[0], kColorTolerance));
}

TEST_F(Video, ALoopEndsEachPassAndStartsOver) {
    Panel("colors", true).SetActive(true);
    Wait(2.5);
    EXPECT_THAT(Above(), IsNear(kColors[2], kColorTolerance));
    // At 6.5 seconds two passes of 3 have ended, and the third is half a second into the first
    // colour.
    Wait(4);
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(Above(), IsNear(kColors[0], kColorTolerance));
}

TEST_F(Video, ReadsItsFileOnlyToDrawItAndEndsEvenIfThatFails) {
    Object& panel = Panel("colors");
    // The player has loaded by now, so only a later read can notice the loss. Playing alone
    // reports nothing; the first capture reports one error and the second adds none.
    remove(video);
    panel.SetActive(true);
    Wait(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Above();
    Above();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("colors.mp4")));
    Wait(2.1);
    EXPECT_EQ(ends, 1);
}

TEST_F(Video, AMissingOrBrokenFileIsALoadError) {
    EXPECT_THAT(ErrorOf([&] { Panel("absent"); }), HasSubstr("there is no file videos/absent.mp4"));
    const std::string whole = ReadFile(video);
    for (const std::string& bytes :
         {std::string(), std::string("text"), whole.substr(0, whole.size() / 3)}) {
        folder.Write("videos/broken.mp4", bytes);
        EXPECT_THAT(ErrorOf([&] { Panel("broken"); }),
                    HasSubstr("broken.mp4: this is not a playable video"));
    }
}

TEST_F(Video, TheShippedOneShowsARedBarThatTurns) {
    VideoDecoder decoder(VideoClip::Load(Node::Parse("locking_bar", "test.yaml"))->file);
    const auto extentOfRed = [&](double time) {
        Texture frame;
        decoder.Show(time, frame);
        Bounds red;
        for (int y = 0; y < frame.picture.height; ++y) {
            for (int x = 0; x < frame.picture.width; ++x) {
                const uint8_t* pixel = frame.picture.At(x, y);
                // Red has to outweigh green clearly as well as be bright, which leaves out white
                // and grey pixels.
                if (pixel[0] > 100 && pixel[0] > 1.7 * pixel[1]) red.Include(vec3(x, y, 0));
            }
        }
        return red.size();
    };
    // The box around the red pixels is more than twice as wide as high at the start, and the
    // reverse at the end, which shows the bar has turned.
    const vec3 open = extentOfRed(0);
    const vec3 locked = extentOfRed(decoder.length());
    EXPECT_GT(open.x, 2 * open.y);
    EXPECT_GT(locked.y, 2 * locked.x);
}

}  // namespace
}  // namespace varnel
