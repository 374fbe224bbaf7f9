#include "support/scene_test.h"

#include "engine/context/simulation_catalog.h"
#include "runtime/render/mesh_renderer.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

std::string hooks;

class Probe : public Component {
public:
    FIELD(Ref<Object>, other);
    FIELD(std::vector<Ref<Object>>, list);
    FIELD(float, number, 0.0F);
    FIELD(vec3, size);

private:
    void Note(const char* hook) { hooks += fmt::format("{}.{} ", object().name(), hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_TYPE(Probe);

struct OwnContent {
    TemporaryFolder folder;
};

class SceneFiles : protected OwnContent, public SceneTest {
protected:
    SceneFiles() : SceneTest(SoundOutput::None, {.contentFolders = {folder.path()}}) {}
};

using Components = SceneTest;

TEST_F(Components, GetTheirHooksInOrderAndNoneWhileHidden) {
    headset.input.seconds = kFixedStep;
    hooks.clear();
    Object& a = Make("{id: a, Probe: {}, children: [{id: b, active: false, Probe: {}}]}");
    Frame();
    EXPECT_EQ(std::exchange(hooks, ""), "a.create a.enable a.start a.fixed a.update a.late ");

    Named("b").SetActive(true);
    a.Get<Probe>().SetEnabled(false);
    a.Destroy();
    EXPECT_EQ(std::exchange(hooks, ""), "b.create b.enable a.disable ");
    Frame();
    EXPECT_EQ(hooks, "b.disable a.destroy b.destroy ");
}

TEST_F(Components, KeepTheirPlaceUnderANewParent) {
    Object& parent = Make("{at: [1, 2, 3], turn: [90, 90, 0], scale: 2}");
    Object& child = Make("{at: [5, 0, 0]}");
    EXPECT_THAT(parent.forward(), IsNear(kUp, 1e-5)) << "X is applied before Y";
    child.SetParent(&parent);
    EXPECT_THAT(child.position(), IsNear(vec3(5, 0, 0), 1e-5));
    EXPECT_THAT(child.scale(), IsNear(vec3(1), 1e-5));
    parent.SetPosition({1, 3, 3});
    EXPECT_THAT(child.position(), IsNear(vec3(5, 1, 0), 1e-5));
}

TEST_F(SceneFiles, TemplatesTakeParametersAndKeepTheirIdsApart) {
    folder.Write("templates/pair.yaml", R"(
        params: {width: required, friend: null}
        children:
          - {id: inner, at: [2 * $width, 0, 0], Probe: {other: $friend, number: $width}})");
    const Object& top = Make(R"(
        Probe: {list: pairs/inner}
        children:
          - {id: inner, name: Outer}
          - {use: pair, id: pairs, width: 1 + 0.5, friend: inner, ring: {count: 2, step: 90}}
          - {use: pair, width: 1, bind: {inner: other}})");
    const Probe& probe = top.Get<Probe>();
    ASSERT_EQ(probe.list.size(), 2);
    EXPECT_THAT(probe.list[1]->position(), IsNear(vec3(0, 0, -3), 1e-5));
    EXPECT_EQ(probe.list[1]->Get<Probe>().other->name(), "Outer");
    EXPECT_EQ(probe.other->Get<Probe>().number, 1);
}

TEST_F(SceneFiles, AFaultNamesItsFileAndLineAndChangesNothing) {
    // Whole files first, as a file that has been read once is kept.
    const std::tuple<const char*, const char*, std::function<void()>, const char*> files[] = {
        {"templates/empty.yaml", "# Nothing yet", [&] { Make("use: empty"); },
         "empty.yaml:1: the file is empty, and .*test.yaml:1 uses it"},
        {"templates/outer.yaml", "\nuse: empty", [&] { Make("use: outer"); },
         "empty.yaml:1: the file is empty, and .*outer.yaml:2 uses it"},
        {"materials.yaml", "", [&] { Make("MeshRenderer: {model: rig/rod, sharedMaterial: a}"); },
         "materials.yaml:1: the file is empty, and .*test.yaml:1 uses it"},
        {"simulations.yaml", "", [] { Simulation::All(); },
         "simulations.yaml:1: the file is empty"},
        {"simulations.yaml", "a:\n  template: samples\n  scene: nowhere",
         [] { Simulation::Find("a"); }, "simulations.yaml:3: there is no file scenes/nowhere.yaml"},
    };
    for (const auto& [file, text, read, message] : files) {
        folder.Write(file, text);
        EXPECT_THAT(ErrorOf(read), testing::ContainsRegex(message));
    }
    remove(folder.path() / "materials.yaml");

    folder.Write("templates/endless.yaml", "use: endless");
    for (int i = 0; i < 60; ++i)
        folder.Write(fmt::format("templates/chain{}.yaml", i), fmt::format("use: chain{}", i + 1));
    folder.Write("templates/chain60.yaml", "Probe: {}");
    folder.Write("models/broken.glb", "glTF and then nothing");
    folder.Write("sounds/broken.wav", "RIFF");
    const std::pair<const char*, const char*> faults[] = {
        {"Probe: {numbr: 1}", "test.yaml:2: Probe has no field 'numbr'"},
        {"Probe: {number: ten}", "test.yaml:2: 'ten' is not a number"},
        {"Probe: {other: nobody}", "test.yaml:2: there is no object with the id 'nobody'"},
        {"StepManager: {_sim: top}", "test.yaml:2: 'top' has no SimScript"},
        {"StepManager: {_steps: [Probe]}", "test.yaml:2: Probe is not a StepScriptBase"},
        {"Prob: {}", "test.yaml:2: unknown key or type 'Prob'"},
        {"MeshRenderer: no/such", "test.yaml:2: there is no file models/no/such.glb"},
        {"MeshRenderer: broken", "broken.glb: this is not a usable glTF model"},
        {"AudioSource: {clip: broken}", "broken.wav: this is not a usable sound"},
        {"BooleanAction: {Activated: top.Fly}", "test.yaml:2: 'top' has no action 'Fly'"},
        {"Collider: {}", "test.yaml:2: a Collider needs exactly one"},
        {"use: ghost", "test.yaml:1: the parameter 'model' is missing"},
        {"use: endless", "endless.yaml:1: the template 'endless' uses itself"},
        {"use: chain0", "chain48.yaml:1: objects and templates nest over 48 deep"},
        {"at: [1e30, 0, 0]", "test.yaml:2: this passes 10000, the bound of a position"},
        {"scale: [1, 1e5, 1]", "test.yaml:2: this passes 10000, the bound of a position"},
        {"Probe: {size: [0, 0, -2e4]}", "test.yaml:2: this passes 10000, the bound of a position"},
        {"children:\n  - row: {count: 3, step: [6000, 0, 0]}",
         "test.yaml:3: a copy passes 10000 m"},
        {"at: [.nan, 0, 0]", "test.yaml:2: '.nan' is not a number"},
        {"bind: nowhere", "test.yaml:2: the top object has no field 'nowhere'"},
        {"at: [1, 2", "test.yaml:"},
    };
    const size_t objects = Scene::Get().root().children().size();
    for (const auto& [yaml, message] : faults) {
        const std::string file = std::string("id: top\n") + yaml;
        EXPECT_THAT(ErrorOf([&] { Make(file); }), HasSubstr(message));
    }
    EXPECT_EQ(Scene::Get().root().children().size(), objects);
}

TEST_F(SceneFiles, ASceneLoadsOverFramesAndOnlyReplacesTheOldOneWhenWhole) {
    folder.Write("scenes/faulty.yaml", "objects:\n  - Probe: {numbr: 1}");
    const Ref old = Make("{}");
    const Ref kept = Make("{}");
    kept->KeepAcrossLoads();
    const auto failed = SceneLoader::Get().Load("faulty");
    Wait(0.1);
    EXPECT_THAT(failed->error, HasSubstr("faulty.yaml:2"));

    const auto load = SceneLoader::Get().Load("reactor");
    std::vector<float> progress;
    for (; !load->done; Frame()) {
        EXPECT_TRUE(old);
        progress.push_back(load->progress);
    }
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_THAT(progress.back(), AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_EQ(load->progress, 1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

TEST_F(SceneFiles, ASiteFileTakesThePlaceOfOurs) {
    folder.Write("models/rv_tray/clamp.glb", ReadFile(Content::Get().Locate("models/rig/rod.glb")));
    EXPECT_NEAR(Make("MeshRenderer: rv_tray/clamp").Get<MeshRenderer>().bounds().size().z, 1, 1e-4);
}

}  // namespace
}  // namespace varnel
