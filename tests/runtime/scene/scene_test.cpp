/*
 * Checks how scenes are built from YAML and run: the order of component hooks, parenting,
 * templates, error messages, loading over frames and files that replace shipped ones. Probe is a
 * component with a field of several kinds whose hooks write to a shared string. Small builders
 * make glTF, PNG and WAV bytes in memory, so that a test can give a file one chosen fault. The
 * file tests write into a temporary folder that SceneTest receives as a content folder, and then
 * build objects that refer to what was written.
 */
#include "support/scene_test.h"

#include <nlohmann/json.hpp>

#include "engine/context/simulation_catalog.h"
#include "runtime/render/mesh_renderer.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Shared by the probes of a scene, so that the order between objects shows as well; a test empties
// it before it compares again.
std::string hooks;

// Registered below, so that YAML can create it and fill its fields by name.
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

// Appends a number as its bytes, least significant first unless asked otherwise.
void Append(std::string& bytes, uint32_t value, bool bigEndian = false) {
    for (int i = 0; i < 4; ++i) {
        // The number 13 gives the bytes 13, 0, 0, 0 with shifts of 0, 8, 16 and 24, and 0, 0, 0,
        // 13 when they run from 24 down to 0.
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        bytes += static_cast<char>(value >> shift & 0xff);
    }
}

// A model of one triangle, `reach` metres across, at the end of a chain of `depth` nodes, with
// `picture` as its texture when one is given.
std::string Glb(float reach, int depth, const std::string& picture = "") {
    using Json = nlohmann::json;
    // Three corners of three floats make 36 bytes, which the accessor describes as 3 values of
    // type VEC3.
    const std::array<float, 9> corners{0, 0, 0, reach, 0, 0, 0, reach, 0};
    std::string binary(reinterpret_cast<const char*>(corners.data()), sizeof corners);
    Json primitive{{"attributes", {{"POSITION", 0}}}};
    Json model{{"asset", {{"version", "2.0"}}},
               {"bufferViews", {{{"buffer", 0}, {"byteLength", binary.size()}}}},
               {"accessors",
                {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}}}},
               {"scenes", {{{"nodes", {0}}}}}};
    if (!picture.empty()) {
        // The offset is the size of the buffer before the picture is appended, 36, so this must
        // come before `binary += picture`.
        model["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", picture.size()}});
        model["images"] = {{{"bufferView", 1}, {"mimeType", "image/png"}}};
        model["textures"] = {{{"source", 0}}};
        model["materials"] = {{{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}}};
        primitive["material"] = 0;
        binary += picture;
    }
    // The chunks of a GLB are padded to a multiple of four bytes: 36 bytes of corners and a PNG
    // header of 33 make 69, which becomes 72. The buffer's length is taken after this. The JSON
    // below is padded with spaces, which keep it valid.
    binary.resize((binary.size() + 3) / 4 * 4);
    model["buffers"] = {{{"byteLength", binary.size()}}};
    model["meshes"] = {{{"primitives", {primitive}}}};
    // Each node but the last has the next as its child, and the last carries the mesh. With a
    // depth of 1 the loop adds nothing and node 0 is the mesh itself.
    for (int i = 1; i < depth; ++i) model["nodes"].push_back({{"children", {i}}});
    model["nodes"].push_back({{"mesh", 0}});
    std::string text = model.dump();
    text.resize((text.size() + 3) / 4 * 4, ' ');

    std::string glb = "glTF";
    Append(glb, 2);
    // The length of the whole file: a header of 12 bytes, then two chunks with 8 bytes of length
    // and type before each.
    Append(glb, static_cast<uint32_t>(12 + 8 + text.size() + 8 + binary.size()));
    Append(glb, text.size());
    glb += "JSON" + text;
    Append(glb, binary.size());
    // The length is given because the chunk's type ends in a zero byte, at which a plain C string
    // would stop.
    glb += std::string("BIN\0", 4) + binary;
    return glb;
}

// The signature and the header of a PNG, as far as its size is read before its pixels.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // PNG stores its numbers with the most significant byte first. The 13 bytes are the width, the
    // height and the five that follow them.
    Append(png, 13, true);
    png += "IHDR";
    Append(png, width, true);
    Append(png, height, true);
    png += std::string("\x08\x06\0\0\0", 5);
    // The checksum is left at zero and no pixels follow, so this serves for faults of size and not
    // as a picture to decode.
    Append(png, 0);
    return png;
}

// A mono WAV of 16-bit samples whose header gives `declared` bytes of sound, of which it holds
// `held`.
std::string Wave(uint32_t rate, uint32_t declared, uint32_t held) {
    std::string wave = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for `WAVE`, 24 for the format chunk and 8
    // for the head of the data chunk make 36.
    Append(wave, 36 + declared);
    wave += "WAVEfmt ";
    Append(wave, 16);
    // Two fields of 16 bits are written as one number, the lower first: format 1, which is PCM,
    // and one channel. The later line does the same with 2 bytes a frame and 16 bits a sample.
    Append(wave, 1 | 1 << 16);
    Append(wave, rate);
    Append(wave, rate * 2);
    Append(wave, 2 | 16 << 16);
    wave += "data";
    Append(wave, declared);
    return wave + std::string(held, '\x10');
}

// A base class rather than a member of SceneFiles, and listed before SceneTest: bases are built in
// that order and before members, so the folder exists when its path is passed to SceneTest, and it
// is removed after SceneTest has been torn down.
struct OwnContent {
    TemporaryFolder folder;
};

class SceneFiles : protected OwnContent, public SceneTest {
protected:
    SceneFiles() : SceneTest(SoundOutput::None, {.contentFolders = {folder.path()}}) {}
};

using Components = SceneTest;

TEST_F(Components, GetTheirHooksInOrderAndNoneWhileHidden) {
    // A frame as long as one fixed step gives exactly one fixed update.
    headset.input.seconds = kFixedStep;
    hooks.clear();
    Object& a = Make("{id: a, Probe: {}, children: [{id: b, active: false, Probe: {}}]}");
    Frame();
    EXPECT_EQ(std::exchange(hooks, ""), "a.create a.enable a.start a.fixed a.update a.late ");

    Named("b").SetActive(true);
    a.Get<Probe>().SetEnabled(false);
    a.Destroy();
    // Activation and disabling act at once, but Destroy takes effect in the next frame. By then
    // `b` has had no start, as it was doomed before its first frame, and `a` is not disabled a
    // second time.
    EXPECT_EQ(std::exchange(hooks, ""), "b.create b.enable a.disable ");
    Frame();
    EXPECT_EQ(hooks, "b.disable a.destroy b.destroy ");
}

TEST_F(Components, KeepTheirPlaceUnderANewParent) {
    Object& parent = Make("{at: [1, 2, 3], turn: [90, 90, 0], scale: 2}");
    Object& child = Make("{at: [5, 0, 0]}");
    // Turning about X first takes forward, -Z, to up, which the turn about Y leaves alone. The
    // other order would give -X.
    EXPECT_THAT(parent.forward(), IsNear(kUp, 1e-5)) << "X is applied before Y";
    child.SetParent(&parent);
    EXPECT_THAT(child.position(), IsNear(vec3(5, 0, 0), 1e-5));
    EXPECT_THAT(child.scale(), IsNear(vec3(1), 1e-5));
    // The child follows by the same 1 m in the world, although its parent has a scale of 2.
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
    // The width of 1.5 puts `inner` at x = 3, and the second copy of the ring, turned by 90
    // degrees, has it at z = -3. The path `pairs/inner` fills the list with both copies. `friend:
    // inner` is looked up where the template is used and so finds Outer, not the template's own
    // `inner`. The last use has no id; its `inner` reaches `other` through `bind`.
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
        // The messages are regular expressions here, as the path of the file that uses the empty
        // one varies with the temporary folder.
        EXPECT_THAT(ErrorOf(read), testing::ContainsRegex(message));
    }
    // An empty materials file left here would stand in for the shipped one and spoil the model
    // cases below.
    remove(folder.path() / "materials.yaml");

    folder.Write("templates/endless.yaml", "use: endless");
    // Each template uses the next, and the last is a real object, so the depth is the one fault of
    // this chain. A template that uses itself is reported as such instead.
    for (int i = 0; i < 60; ++i)
        folder.Write(fmt::format("templates/chain{}.yaml", i), fmt::format("use: chain{}", i + 1));
    folder.Write("templates/chain60.yaml", "Probe: {}");
    folder.Write("models/broken.glb", "glTF and then nothing");
    folder.Write("sounds/broken.wav", "RIFF");
    // One model is far over the bound of 256 nested nodes and the next exactly on it; the latter
    // must load.
    folder.Write("models/deep.glb", Glb(1, 20'000));
    folder.Write("models/bounded.glb", Glb(1, 256));
    folder.Write("models/far.glb", Glb(1e30F, 1));
    // The first picture is too long on one side though it has few pixels in the other direction;
    // the second is too large on both.
    folder.Write("models/wide.glb", Glb(1, 1, PngHeader(16'777'216, 1)));
    folder.Write("models/huge.glb", Glb(1, 1, PngHeader(20'000, 20'000)));
    folder.Write("sounds/cut.wav", Wave(16'000, 32'000, 16));
    folder.Write("sounds/fast.wav", Wave(INT32_MAX, 16'000, 16'000));
    // What stands in a site's folder in the place of a shipped file, and cannot be read.
    create_directories(folder.path() / "templates/part.yaml");
    create_directories(folder.path() / "models/rv_tray");
    // The target is relative to the link's own folder, so the link leads to itself and opening it
    // fails.
    create_symlink("clamp.glb", folder.path() / "models/rv_tray/clamp.glb");
    create_directories(folder.path() / "sounds/effects/chime.wav");
    // Aliases that make a short file describe ten million values.
    std::string bomb = "a0: &a0 [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]";
    // Each round makes a list of ten aliases to the list before: a0 holds 10 values, a1 stands for
    // 100 and a6 for 10,000,000, ten times the bound.
    for (int i = 1; i < 7; ++i) {
        bomb += fmt::format("\na{}: &a{} [*a{}", i, i, i - 1);
        for (int copy = 1; copy < 10; ++copy) bomb += fmt::format(", *a{}", i - 1);
        bomb += ']';
    }
    const std::pair<std::string, std::string> faults[] = {
        {"Probe: {numbr: 1}", "test.yaml:2: Probe has no field 'numbr'"},
        {"Probe: {number: ten}", "test.yaml:2: 'ten' is not a number"},
        {"Probe: {other: nobody}", "test.yaml:2: there is no object with the id 'nobody'"},
        {"StepManager: {_sim: top}", "test.yaml:2: 'top' has no SimScript"},
        {"StepManager: {_steps: [Probe]}", "test.yaml:2: Probe is not a StepScriptBase"},
        {"Prob: {}", "test.yaml:2: unknown key or type 'Prob'"},
        {"MeshRenderer: no/such", "test.yaml:2: there is no file models/no/such.glb"},
        {"MeshRenderer: broken", "broken.glb: this is not a usable glTF model"},
        {"AudioSource: {clip: broken}", "broken.wav: this is not a usable sound"},
        {"MeshRenderer: deep",
         "deep.glb: this is not a usable glTF model: its nodes nest over 256"},
        {"MeshRenderer: far",
         "far.glb: this is not a usable glTF model: its coordinates pass 10000"},
        {"MeshRenderer: wide",
         "wide.glb: this is not a usable glTF model: image 0: a picture is at most 8192 pixels a "
         "side, and this one is 16777216 x 1"},
        {"MeshRenderer: huge",
         "huge.glb: this is not a usable glTF model: image 0: a picture is "
         "at most 8192 pixels a side, and this one is 20000 x 20000"},
        {"AudioSource: {clip: cut}",
         "cut.wav: the sound is cut off: it holds 16 of the 32000 bytes its header gives"},
        {"AudioSource: {clip: fast}",
         "fast.wav: a sound has from 8000 to 192000 samples a second, and this one 2147483647"},
        {"use: part",
         "test.yaml:2: " + (folder.path() / "templates/part.yaml").string() + ": this is a folder"},
        {"MeshRenderer: rv_tray/clamp",
         "models/rv_tray/clamp.glb: Too many levels of symbolic links"},
        {"AudioSource: {clip: effects/chime}",
         "sounds/effects/chime.wav: this is a folder, not a file"},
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
        {bomb, "the file holds over 1000000 values"},
        {"a: " + std::string(65, '[') + std::string(65, ']'),
         "test.yaml:2: the file is nested over 64 deep"},
    };
    // Counted after the files above have been tried and before the faults, so that an object left
    // behind by a failed Make would show as a difference.
    const size_t objects = Scene::Get().root().children().size();
    for (const auto& [yaml, message] : faults) {
        const std::string file = "id: top\n" + yaml;
        EXPECT_THAT(ErrorOf([&] { Make(file); }), HasSubstr(message));
    }
    EXPECT_EQ(Scene::Get().root().children().size(), objects);
    // This adds an object, so it must follow the count.
    EXPECT_EQ(ErrorOf([&] { Make("MeshRenderer: bounded"); }), "") << "as deep as may be";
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
        // The old scene has survived the failed load and must last until the new one is complete.
        EXPECT_TRUE(old);
        progress.push_back(load->progress);
    }
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // Progress is noted before each frame while the load is unfinished, so the last value is short
    // of 1; it reaches 1 when the load is done.
    EXPECT_THAT(progress.back(), AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_EQ(load->progress, 1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

TEST_F(SceneFiles, ASiteFileTakesThePlaceOfOurs) {
    // The bytes of the rod are stored under the clamp's name. The model that loads is then 1 m
    // long in Z, which tells whose file was read.
    folder.Write("models/rv_tray/clamp.glb", ReadFile(Content::Get().Locate("models/rig/rod.glb")));
    EXPECT_NEAR(Make("MeshRenderer: rv_tray/clamp").Get<MeshRenderer>().bounds().size().z, 1, 1e-4);
}

}  // namespace
}  // namespace varnel
