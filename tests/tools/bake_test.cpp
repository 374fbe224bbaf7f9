#include "bake/bake.h"
#include "bake/textures.h"

#include "engine/interaction/blend_shapes.h"
#include "runtime/audio/clip.h"
#include "support/scene_test.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {
namespace {

using testing::HasSubstr;

// Content of its own, baked before any runtime starts.
class Bakery {
public:
    Bakery() {
        source.Write("materials.yaml", "steel: {texture: brushed}");
        source.Write("effects.yaml", "beep: {pitch: 440, length: 0.5}");
        source.Write("narration/words.yaml", "hello: {say: Hello there.}");
        source.Write("shapes/test.yaml", R"(
            box: {box: [1, 2, 3], bevel: 0, mirror: X, at: [2, 0, 0]}
            pipe: {cylinder: {radius: 1, inner: 0.5, height: 2, from: 0, to: 90}, bevel: 0}
            sieve: {plate: {thickness: 0.1, outline: {rect: [0, 0, 2, 2], cut: {rect: [0.5, 0.5, 1, 1], row: {count: 2, step: [0.6, 0, 0]}}}}, bevel: 0}
            rod: {tube: {path: [[0, 0, 0], [0, 0, 2]], radius: 0.5, sides: 64}}
            ball: {sphere: 1}
            growing: {box: 0.2, morph: {scale: 0}})");
    }

    size_t Bake() const { return bake::Bake(source.path(), out.path()); }

    TemporaryFolder source;
    TemporaryFolder out;
};

struct Baked : Bakery {
    Baked() { Bake(); }
};

class BakedShapes : protected Baked, public SceneTest {
protected:
    BakedShapes() : SceneTest(SoundOutput::None, {.contentFolders = {out.path()}}) {}
};

TEST(Baker, RedoesOnlyWhatHasChangedAndRemovesWhatIsGone) {
    const Bakery bakery;
    bakery.Bake();
    EXPECT_GT(SoundFile(bakery.out.path() / "sounds/words/hello.wav").length(), 0.5);
    EXPECT_EQ(bakery.Bake(), 0);
    bakery.source.Write("narration/words.yaml", "bye: {say: Good bye.}");
    bakery.source.Write("effects.yaml",
                        "# A comment changes nothing.\nbeep: {pitch: 440, length: 0.5}");
    EXPECT_EQ(bakery.Bake(), 1);
    EXPECT_FALSE(exists(bakery.out.path() / "sounds/words/hello.wav"));
    bakery.source.Write("materials.yaml", "steel: {roughness: 1}");
    EXPECT_EQ(bakery.Bake(), 6);
}

// Each fault is one file of a site's content; the baker names its line, and bakes nothing for
// hours or into a file that the simulator cannot use.
TEST(Baker, NamesTheLineOfAFaultySource) {
    const Bakery bakery;
    struct Fault {
        const char* file;
        std::string text;
        const char* message;
    };
    const Fault faults[] = {
        {"shapes/test.yaml", "{bxo: 1}", "test.yaml:2: unknown key 'bxo'"},
        {"shapes/test.yaml", "{box: 1, material: gold}",
         "test.yaml:2: there is no material 'gold'"},
        {"shapes/test.yaml", "{use: nothing}", "test.yaml:2: there is no shape 'nothing'"},
        {"shapes/test.yaml", "{use: faulty}", "test.yaml:2: a shape uses itself"},
        {"shapes/test.yaml", "{cylinder: {radius: 1, inner: 2, height: 1}}",
         "test.yaml:2: this cylinder has no volume"},
        {"shapes/test.yaml", "\n  lathe:\n    profile:\n      - [0, 0]\n      - [1e30, 1]",
         "test.yaml:6: '1e30' passes the bound of 1000 for a length"},
        {"shapes/test.yaml", "{box: 1, at: [0, 2000 * 2, 0]}",
         "test.yaml:2: '2000 * 2' passes the bound of 1000"},
        {"shapes/test.yaml", "{scale: 1e5, parts: {scale: 1e5, box: 1}}",
         "test.yaml:2: this model passes the bound of 1000 m"},
        {"shapes/test.yaml",
         "\n  tube:\n    path: [[0, 0, 0], [0, 0, 1],\n      [0, 0, 0.5]]\n    radius: 0.1",
         "test.yaml:4: the path turns straight back here"},
        {"shapes/test.yaml",
         "{tube: {path: [[0, 0, 0], [0, 1, 0], [0, 0, 0]], bend: 0.1, radius: 0.1}}",
         "test.yaml:2: the path turns straight back here"},
        {"shapes/test.yaml", "{cylinder: {radius: 1, height: 1, sides: 9000000}}",
         "test.yaml:2: sides are from 3 to 256"},
        {"shapes/test.yaml", "{plate: {thickness: 1, outline: {circle: 1, sides: 2}}}",
         "test.yaml:2: sides are from 3 to 256"},
        {"shapes/test.yaml", "{lathe: {profile: [[1, 0], [1, 1]], to: 720}}",
         "test.yaml:2: a sweep is at most 360 degrees"},
        {"narration/words.yaml", "{say: }", "words.yaml:2: there is nothing to say"},
        {"narration/words.yaml", "{say: ''}", "words.yaml:2: there is nothing to say"},
        {"narration/words.yaml", "{say: '... !?'}", "words.yaml:2: there is nothing to say"},
        {"narration/words.yaml", fmt::format("{{say: {}}}", std::string(28'000, 'a')),
         "words.yaml:2: a clip says at most 1000 characters, not 28000"},
        {"videos/film.yaml", "100000\nset: {Camera: {}}",
         "film.yaml:2: a video is at most 600 s long"},
    };
    for (const auto& [file, text, message] : faults) {
        const std::string key = std::string_view(file).starts_with("videos") ? "length" : "faulty";
        bakery.source.Write(file, fmt::format("\n{}: {}", key, text));
        EXPECT_THAT(ErrorOf([&] { bakery.Bake(); }), HasSubstr(message));
        remove(bakery.source.path() / file);
    }
}

// A face that is missing or turned inward changes the volume that the triangles enclose.
TEST_F(BakedShapes, AreClosedAndFaceOutward) {
    const std::pair<const char*, double> volumes[] = {
        {"box", 12}, {"pipe", 1.178}, {"sieve", 0.35}, {"rod", 1.571}, {"ball", 4.189}};
    for (const auto& [name, expected] : volumes) {
        const Primitive& mesh =
            *Model::Load(Node::Parse(fmt::format("test/{}", name), ""))->primitives.at(0);
        double volume = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) {
                return mesh.vertices[mesh.indices[i + k]].position + 3.0F;
            };
            const vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            volume += glm::dot(corner(0), normal) / 6;
            ASSERT_GT(glm::dot(normal, mesh.vertices[mesh.indices[i]].normal), 0) << name;
        }
        EXPECT_NEAR(volume, expected, expected * 0.01) << name;
    }
}

TEST_F(BakedShapes, ABlendShapeGrowsAPartIntoViewInASecond) {
    const Object& part = Make("{MeshRenderer: test/growing, BlendShapes: {}, at: [0, 0, -0.5]}");
    const auto covered = [&] {
        const Picture picture = headset.Capture(Pose{}, 64, 64);
        int pixels = 0;
        for (int x = 0; x < picture.width; ++x) pixels += *picture.At(x, 32) != *picture.At(0, 0);
        return pixels;
    };
    const int whole = covered();
    int ends = 0;
    part.Get<BlendShapes>().blendAnim.Add(&owner, [&] { ++ends; });
    part.Get<BlendShapes>().StartBlend(part.Get<MeshRenderer>(), 0);
    EXPECT_EQ(covered(), 0);
    Wait(0.5);
    EXPECT_NEAR(covered(), whole * 0.45, 2);
    EXPECT_EQ(ends, 0);
    Wait(0.53);
    EXPECT_EQ(covered(), whole);
    EXPECT_EQ(ends, 1);
}

// Grime over all of a surface cannot be told from the surface; in patches, it can.
TEST(Textures, GrimeLeavesMostOfASurfaceBare) {
    constexpr uint8_t kBare = 26;
    const Picture grime = bake::MakeTexture("grime");
    long bare = 0;
    for (int y = 0; y < grime.height; ++y) {
        for (int x = 0; x < grime.width; ++x) bare += grime.At(x, y)[3] < kBare;
    }
    EXPECT_GT(bare, long{grime.width} * grime.height / 2);
}

}  // namespace
}  // namespace varnel
