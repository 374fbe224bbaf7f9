#include "bake/film.h"

#include "bake/video_writer.h"
#include "runtime/render/camera.h"
#include "runtime/runtime.h"
#include "runtime/xr/scripted_headset.h"

namespace varnel::bake {
namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 432;
// Films explain one motion; each second costs some seconds of baking.
constexpr float kLongestFilm = 600;

}  // namespace

void Film(const Node& script, const std::filesystem::path& file) {
    script.AllowOnly({"length", "set"});
    const float length = script["length"].Number();
    if (length > kLongestFilm)
        script["length"].Fail("a video is at most {} s long, not {} s", kLongestFilm, length);
    const int frames = static_cast<int>(length * kFramesPerSecond);
    if (frames < 1) script["length"].Fail("a video needs a length above zero");
    Object& set = SceneLoader::Get().Instantiate(script["set"]);
    // With two, the film would be taken from whichever came first, which the author cannot tell.
    const std::vector<Camera*> cameras = set.FindAll<Camera>();
    if (cameras.size() != 1) script["set"].Fail("a video needs one Camera, not {}", cameras.size());
    const Camera* camera = cameras.front();

    ScriptedHeadset headset;
    headset.input.seconds = 1.0F / kFramesPerSecond;
    WriteVideo(file, frames, [&](int) {
        Picture picture = headset.Capture(camera->object().pose(), kWidth, kHeight);
        Runtime::Get().Frame(headset);
        return picture;
    });
    set.Destroy();
    Runtime::Get().Frame(headset);
}

}  // namespace varnel::bake
