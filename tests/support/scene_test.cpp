/*
 * Runs a simulator frame by frame against a scripted headset and gathers what is logged on the
 * way. Both ways of waiting come down to Frame, which hands the headset to the simulator. The
 * errors that the tap collects are judged when the test ends.
 */
#include "support/scene_test.h"

namespace varnel {

SceneTest::SceneTest(SoundOutput sound, const Settings& settings)
    : tap_([this](log::Level level, std::string_view text) {
          log.emplace_back(text);
          if (level == log::Level::Error) errors_.emplace_back(text);
      }),
      simulator(settings, sound) {
    log::SetConsoleLevel(log::Level::Off);
    Frame();
}

SceneTest::~SceneTest() {
    EXPECT_THAT(errors_, testing::IsEmpty()) << "Errors were logged";
}

Object& SceneTest::Make(const std::string& yaml) {
    return SceneLoader::Get().Instantiate(Node::Parse(yaml, "test.yaml"));
}

void SceneTest::AddUser() {
    Make("{name: Floor, Collider: {box: [6, 0.1, 6], center: [0, -0.05, 0], floor: true}}");
    Make("{PlayerSpawner: {SoloPlayerRig: PlayerRig, SpawnPosition: .}}");
    TakeOverUser();
    Wait(0.1);
}

Object& SceneTest::Named(std::string_view name) {
    Object* object = Scene::Get().root().FindChild(name);
    if (!object) throw Error("The scene has no '{}'", name);
    return *object;
}

void SceneTest::Frame() {
    // The body moves first, so that the simulator sees its new pose in this same frame.
    if (moving_) body.Step();
    simulator.Frame(headset);
}

void SceneTest::Wait(double seconds) {
    // The small allowance lets a frame that rounding leaves just short of the end count as the
    // last.
    for (const double end = Now() + seconds - 1e-5; Now() < end;) Frame();
}

void SceneTest::Await(const Task& task) {
    for (const double limit = Now() + 120; task.running(); Frame()) {
        if (Now() > limit) throw Error("A task has not ended in two minutes");
    }
}

}  // namespace varnel
