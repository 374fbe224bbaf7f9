/*
 * Bakes small text sources in a temporary folder and checks the files, the error messages and the
 * sounds and shapes that come of them. A Bakery holds the sources and the output, and a test edits
 * a source, bakes again and compares. The tests of refused input put each file back before the
 * next case, so that a case meets its own fault alone. The shape tests bake first and then start a
 * scene that has the output as its content folder. The last test asks for a texture directly, with
 * no bake.
 */
#include "bake/bake.h"
#include "bake/textures.h"

#include <map>
#include "engine/interaction/blend_shapes.h"

#include "runtime/audio/clip.h"
#include "runtime/core/content.h"
#include "support/scene_test.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {
namespace {

using testing::HasSubstr;
using Path = std::filesystem::path;

// A folder within the bakery's own, where nothing else is written.
class Folder {
public:
    // Makes missing parents too, which `a/b/out` needs, and accepts a folder that is already
    // there.
    explicit Folder(Path path) : path_(std::move(path)) { create_directories(path_); }

    const Path& path() const { return path_; }
    // `name` may lead through folders, as `narration/words.yaml` does; nothing here creates them,
    // so that is left to WriteFile. It is const because only the disk changes, which lets tests
    // edit the sources of a const Bakery.
    void Write(const std::string& name, std::string_view bytes) const {
        WriteFile(path_ / name, bytes);
    }

private:
    Path path_;
};

// Content of its own, baked before any runtime starts. Its output lies a few folders down, so
// that whatever is written or deleted beside it can be seen.
class Bakery {
public:
    // The members are ready before this body runs, so the source folder exists by now. Nothing is
    // baked yet: a test calls Bake itself, or derives from Baked.
    Bakery() {
        source.Write("materials.yaml", "steel: {texture: brushed}");
        source.Write("effects.yaml", "beep: {pitch: 440, length: 0.5}");
        source.Write("narration/words.yaml", "hello: {say: Hello there.}");
        // Six shapes, so six models. The counts and volumes that the tests expect are worked out
        // from these numbers and change with them.
        source.Write("shapes/test.yaml", R"(
            box: {box: [1, 2, 3], bevel: 0, mirror: X, at: [2, 0, 0]}
            pipe: {cylinder: {radius: 1, inner: 0.5, height: 2, from: 0, to: 90}, bevel: 0}
            sieve: {plate: {thickness: 0.1, outline: {rect: [0, 0, 2, 2], cut: {rect: [0.5, 0.5, 1, 1], row: {count: 2, step: [0.6, 0, 0]}}}}, bevel: 0}
            rod: {tube: {path: [[0, 0, 0], [0, 0, 2]], radius: 0.5, sides: 64}}
            ball: {sphere: 1}
            growing: {box: 0.2, morph: {scale: 0}})");
    }

    // Gives how many files had to be made, so 0 means that all were up to date.
    size_t Bake() const { return bake::Bake(source.path(), out.path()); }

    // Every file and folder outside the sources and the output, with a hash of what each file
    // holds, short enough to read in a message.
    std::map<Path, std::string> Surroundings() const {
        std::map<Path, std::string> found;
        // The end is compared by hand, not in a range-for, because the body needs the iterator
        // itself to hold back the descent.
        for (auto entry = std::filesystem::recursive_directory_iterator(sandbox.path());
             entry != std::filesystem::recursive_directory_iterator(); ++entry) {
            // Both folders are still listed themselves, as "folder"; only what they hold is passed
            // over. This must come before the iterator moves on, as that is when it would descend.
            if (entry->path() == out.path() || entry->path() == source.path())
                entry.disable_recursion_pending();
            // The link is asked about first, because is_regular_file follows a link and would
            // answer for its target.
            found[entry->path()] =
                entry->is_symlink() ? "link"
                : entry->is_regular_file()
                    ? fmt::format("{:x}", std::hash<std::string>{}(ReadFile(entry->path())))
                    : "folder";
        }
        return found;
    }

    // Must stay first: the two folders below take their paths from it while they are initialized,
    // and it is destroyed after them.
    TemporaryFolder sandbox;
    Folder source{sandbox.path() / "source"};
    Folder out{sandbox.path() / "a/b/out"};
};

// Baking in the constructor of a base lets a later base class find the files finished.
struct Baked : Bakery {
    Baked() { Bake(); }
};

// The order of the bases matters. Baked comes first, so its bake, with a runtime of its own, is
// over before SceneTest starts with the output as content.
class BakedShapes : protected Baked, public SceneTest {
protected:
    BakedShapes() : SceneTest(SoundOutput::None, {.contentFolders = {out.path()}}) {}
};

// Counts the files that each bake makes after one kind of edit.
TEST(Baker, RedoesOnlyWhatHasChangedAndRemovesWhatIsGone) {
    const Bakery bakery;
    bakery.Bake();
    EXPECT_GT(SoundFile(bakery.out.path() / "sounds/words/hello.wav").length(), 0.5);
    // Nothing was edited, so no stamp differs and no file is made.
    EXPECT_EQ(bakery.Bake(), 0);
    bakery.source.Write("narration/words.yaml", "bye: {say: Good bye.}");
    // The stamp of an effect comes from its parsed entry, not from the bytes of the file, so a
    // comment leaves it as it was.
    bakery.source.Write("effects.yaml",
                        "# A comment changes nothing.\nbeep: {pitch: 440, length: 0.5}");
    // Only `bye` is new. The clip of `hello` has lost its source, and its removal does not count
    // as a file made.
    EXPECT_EQ(bakery.Bake(), 1);
    EXPECT_FALSE(exists(bakery.out.path() / "sounds/words/hello.wav"));
    bakery.source.Write("materials.yaml", "steel: {roughness: 1}");
    // The fingerprint of `steel` goes into the stamp of each model, whether or not the shape names
    // a material, so all six shapes are baked again. Textures, sounds and fonts do not depend on
    // it.
    EXPECT_EQ(bakery.Bake(), 6);
}

// Each fault is one file of a site's content; the baker names its line, and bakes nothing for
// hours or into a file that the simulator cannot use.
TEST(Baker, NamesTheLineOfAFaultySource) {
    const Bakery bakery;
    // `text` is a std::string because one of the cases is built at run time, with 28000 letters.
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
        {"shapes/test.yaml", "{sphere: -0.1}", "test.yaml:2: a radius must be above zero"},
        {"shapes/test.yaml", "\n  lathe:\n    profile:\n      - [0, 0]\n      - [-0.5, 1]",
         "test.yaml:6: a radius may not be below zero"},
        {"shapes/test.yaml", "{box: 1, scale: [1, 0, 1]}", "test.yaml:2: a scale may not be zero"},
        {"shapes/test.yaml", "{parts: {box: 1, scale: 0}}", "test.yaml:2: a scale may not be zero"},
        {"shapes/test.yaml", "{torus: {radius: 0.1, thickness: 0.5}}",
         "test.yaml:2: a torus has a thickness above zero and at most twice its radius"},
        {"shapes/test.yaml", "{torus: {radius: 1, thickness: -0.1}}",
         "test.yaml:2: a torus has a thickness above zero"},
        // A bow tie: the third edge crosses the first.
        {"shapes/test.yaml",
         "\n  plate:\n    thickness: 0.1\n    outline:\n      points:\n        - [0, 0]\n"
         "        - [1, 1]\n        - [1, 0]\n        - [0, 1]",
         "test.yaml:9: the outline crosses itself here"},
        {"materials.yaml", "{roughness: 9}", "materials.yaml:2: 'roughness' is from 0 to 1, not 9"},
        {"materials.yaml", "{metallic: -1}", "materials.yaml:2: 'metallic' is from 0 to 1, not -1"},
        {"effects.yaml", "{pitch: 440, length: 1, gain: 1e30, noise: true}",
         "effects.yaml:2: a gain is from 0 to 4, not 1e30"},
        {"effects.yaml", "{pitch: 1e9, length: 0.5}",
         "effects.yaml:2: a pitch is from 20 to 20000 Hz, not 1e9"},
        {"effects.yaml", "{pitch: 440, to: 0, length: 0.5}",
         "effects.yaml:2: a pitch is from 20 to 20000 Hz, not 0"},
        {"effects.yaml", "[{pitch: 440, length: 0.5, gain: 1}, {pitch: 440, length: 0.5, gain: 1}]",
         "effects.yaml:2: its tones add up past full scale at 0.00 s"},
        {"narration/words.yaml", "{say: \"🔧🔩\"}", "words.yaml:2: the voice cannot speak \"🔧\""},
        {"narration/words.yaml", "{say: 'Insert the panel. 次にパネルを置きます。'}",
         "words.yaml:2: the voice cannot speak \"次\""},
        {"videos/film.yaml", "100000\nset: {Camera: {}}",
         "film.yaml:2: a video is at most 600 s long"},
        {"videos/film.yaml", "1\nset: {children: [{Camera: {}}, {Camera: {}}]}",
         "film.yaml:3: a video needs one Camera, not 2"},
    };
    for (const auto& [file, text, message] : faults) {
        const std::string_view name(file);
        // The key has to suit the text. A video's text begins with the value of its `length`,
        // `{use: faulty}` uses itself only under the key `faulty`, and the stamps of models look
        // up `steel`, which must still be there when materials.yaml is replaced.
        const std::string key = name.starts_with("videos")      ? "length"
                                : name.starts_with("materials") ? "steel"
                                                                : "faulty";
        const Path path = bakery.source.path() / file;
        // No video is among the sources of a Bakery, so film.yaml has no earlier text and is
        // removed again below.
        const std::string before = exists(path) ? ReadFile(path) : "";
        bakery.source.Write(file, fmt::format("\n{}: {}", key, text));
        EXPECT_THAT(ErrorOf([&] { bakery.Bake(); }), HasSubstr(message));
        // A fault left behind could stop the next bake before it reaches the fault under test.
        if (before.empty())
            remove(path);
        else
            bakery.source.Write(file, before);
    }
}

// A key is a name, and what the list of baked files names elsewhere is left alone: the baker
// writes and deletes only within its output.
TEST(Baker, WritesAndDeletesNothingOutsideItsOutput) {
    // Plants files around the output, then tries to reach them, first by the keys of sources and
    // then by the list of baked files.
    const Bakery bakery;
    bakery.sandbox.Write("precious.txt", "kept");
    bakery.sandbox.Write("a/b/precious.txt", "kept");
    bakery.sandbox.Write("a/b/victim_dir/planted.glb", "kept");
    // A path through this link starts inside the output but ends in `a/b`, outside it. The link
    // itself lies in the output, so Surroundings does not list it.
    create_directory_symlink(bakery.sandbox.path() / "a/b", bakery.out.path() / "elsewhere");
    // Taken once everything is planted; each attempt below must leave exactly this.
    const std::map<Path, std::string> before = bakery.Surroundings();

    // `value` is sound for its kind of file, so that the key alone is at fault.
    struct Key {
        const char* file;
        std::string key;
        const char* value;
        std::string message;
    };
    // A model goes to `models/test/<key>.glb`, so the first key would lead from there up to `a/b`
    // and onto `victim_dir/planted.glb`, which exists. `../../escape` would only reach the top of
    // the output, and is refused all the same.
    const Key keys[] = {
        {"shapes/test.yaml", "../../../victim_dir/planted", "{box: 1}",
         R"(test.yaml:2: "../../../victim_dir/planted" is not a name)"},
        {"shapes/test.yaml", "../../escape", "{box: 1}", R"("../../escape" is not a name)"},
        {"shapes/test.yaml", "/tmp/escape", "{box: 1}", R"("/tmp/escape" is not a name)"},
        {"shapes/test.yaml", "..", "{box: 1}", R"(test.yaml:2: ".." is not a name)"},
        {"shapes/test.yaml", std::string(300, 'k'), "{box: 1}",
         "test.yaml:2: a name is at most 100 characters, not 300"},
        {"narration/words.yaml", "../../../../narr_escape", "{say: Hello.}",
         R"(words.yaml:2: "../../../../narr_escape" is not a name)"},
        {"effects.yaml", "..\\..\\loud", "{pitch: 440, length: 0.5}",
         R"(effects.yaml:2: "..\\..\\loud" is not a name)"},
    };
    for (const auto& [file, key, value, message] : keys) {
        const std::string good = ReadFile(bakery.source.path() / file);
        // Single quotes make YAML take the key as it stands, backslashes included; the message
        // then shows each backslash doubled.
        bakery.source.Write(file, fmt::format("\n'{}': {}", key, value));
        EXPECT_THAT(ErrorOf([&] { bakery.Bake(); }), HasSubstr(message)) << key;
        // Holds the file names as well as the contents, so a new file would show up as much as a
        // changed or deleted one.
        EXPECT_EQ(bakery.Surroundings(), before) << key;
        bakery.source.Write(file, good);
    }

    // Each line of the list names a file that it once baked, and is deleted when no source has it.
    const std::string lines[] = {
        "0 ../precious.txt",
        "0 models/../../precious.txt",
        "0 " + (bakery.sandbox.path() / "precious.txt").string(),
        "0 elsewhere/precious.txt",
        "0 elsewhere/victim_dir/planted.glb",
        "0 models",
    };
    // Each bake so far has failed, so a complete one is needed to give a list that the lines can
    // be added to.
    bakery.Bake();
    const Path list = bakery.out.path() / "baked.txt";
    const std::string baked = ReadFile(list);
    for (const std::string& line : lines) {
        // Starts from the same good list each time, so a line is tried alone.
        WriteFile(list, baked + line + "\n");
        // Such a line must not stop the bake either: no error is expected.
        EXPECT_EQ(ErrorOf([&] { bakery.Bake(); }), "") << line;
        EXPECT_EQ(bakery.Surroundings(), before) << line;
        // For the line `0 models`, this shows that the folder was not deleted along with the
        // models that still have sources.
        EXPECT_TRUE(exists(bakery.out.path() / "models/test/box.glb")) << line;
    }
}

// Left out, they would give way to a file of the same name elsewhere, or to nothing at all.
TEST(Baker, RefusesASourceThatIsNoFile) {
    // Two things that end in .yaml and cannot be read as files: a folder, and a link that leads
    // nowhere.
    const Bakery bakery;
    const Path shapes = bakery.source.path() / "shapes";
    create_directory(shapes / "folder.yaml");
    EXPECT_THAT(ErrorOf([&] { bakery.Bake(); }),
                HasSubstr("shapes/folder.yaml: this is a folder, not a file"));
    // Gone before the next case, or the bake could stop at the folder and never come to the link.
    remove(shapes / "folder.yaml");
    // The target is relative to the folder of the link, so the link points at itself. The expected
    // words are those of the system, not of the baker.
    create_symlink("loop.yaml", shapes / "loop.yaml");
    EXPECT_THAT(ErrorOf([&] { bakery.Bake(); }),
                HasSubstr("shapes/loop.yaml: Too many levels of symbolic links"));
}

// A site that changes the words of a clip, and not its recording, would hear the old words.
TEST(Baker, MarksSpokenClipsWithTheirWords) {
    // The site lies before the output in the content folders, so its words and its recordings come
    // first.
    const Bakery bakery;
    bakery.Bake();
    const Folder site(bakery.sandbox.path() / "site");
    // Gives the length of `hello` once the site has set its words. The Content made here is the
    // one that Content::Get() reaches, so it must live until the clip is read.
    const auto lengthOf = [&](const char* words) {
        site.Write("narration/words.yaml", fmt::format("hello: {{say: {}}}", words));
        const Content content({site.path(), bakery.out.path()});
        return Clip::Read(Content::Get().Document("narration/words")["hello"]).length();
    };
    EXPECT_GT(lengthOf("Hello there."), 0.5);
    EXPECT_THAT(ErrorOf([&] { lengthOf("Good bye."); }),
                HasSubstr(R"(words.yaml:1: sounds/words/hello.wav was spoken from other words, )"
                          R"("Hello there.")"));
    // The site's own recording of them plays, and its text is what is shown.
    create_directories(site.path() / "sounds/words");
    copy_file(bakery.out.path() / "sounds/effects/beep.wav",
              site.path() / "sounds/words/hello.wav");
    // The copied beep is 0.5 s long, so this length shows that the site's file was read and not
    // the spoken clip. No error is raised, though the words differ from those baked.
    EXPECT_NEAR(lengthOf("Good bye."), 0.5, 0.01);
}

// A face that is missing or turned inward changes the volume that the triangles enclose.
TEST_F(BakedShapes, AreClosedAndFaceOutward) {
    // Box: 1 * 2 * 3 = 6, doubled by its mirror image. Pipe: a quarter of pi * (1 - 0.25) * 2.
    // Sieve: 0.1 * (4 - 2 * 0.25), for two holes of 0.5 by 0.5. Rod: pi * 0.25 * 2. Ball: 4/3 *
    // pi.
    const std::pair<const char*, double> volumes[] = {
        {"box", 12}, {"pipe", 1.178}, {"sieve", 0.35}, {"rod", 1.571}, {"ball", 4.189}};
    for (const auto& [name, expected] : volumes) {
        const Primitive& mesh =
            *Model::Load(Node::Parse(fmt::format("test/{}", name), ""))->primitives.at(0);
        // Sums the signed volumes of the tetrahedra between the origin and each triangle. In a
        // closed mesh, what lies outside cancels out.
        double volume = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            // The shift keeps the volume of a closed mesh. Without it, a face in a plane through
            // the origin would add nothing, and could be missing unnoticed; the cut faces of the
            // pipe lie in such planes.
            const auto corner = [&](size_t k) {
                return mesh.vertices[mesh.indices[i + k]].position + 3.0F;
            };
            // Twice the area long, and outward if the corners run counter-clockwise; hence the
            // division by 6 and not by 3.
            const vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            volume += glm::dot(corner(0), normal) / 6;
            // The winding must agree with the stored normal. A triangle without area fails too, as
            // its product is 0.
            ASSERT_GT(glm::dot(normal, mesh.vertices[mesh.indices[i]].normal), 0) << name;
        }
        // Flat sides fall a little short of round ones: with 64 corners on the circle, the rod
        // lacks about 0.16 percent.
        EXPECT_NEAR(volume, expected, expected * 0.01) << name;
    }
}

TEST_F(BakedShapes, ABlendShapeGrowsAPartIntoViewInASecond) {
    const Object& part = Make("{MeshRenderer: test/growing, BlendShapes: {}, at: [0, 0, -0.5]}");
    // Counts the pixels of the middle row that differ from the corner, which shows background.
    // This measures the width of the part, not its area.
    const auto covered = [&] {
        const Picture picture = headset.Capture(Pose{}, 64, 64);
        int pixels = 0;
        for (int x = 0; x < picture.width; ++x) pixels += *picture.At(x, 32) != *picture.At(0, 0);
        return pixels;
    };
    // Measured before the blend starts, as the size to return to.
    const int whole = covered();
    int ends = 0;
    part.Get<BlendShapes>().blendAnim.Add(&owner, [&] { ++ends; });
    part.Get<BlendShapes>().StartBlend(part.Get<MeshRenderer>(), 0);
    // No time has passed, yet the part is already at the scale of 0 that its morph gives.
    EXPECT_EQ(covered(), 0);
    Wait(0.5);
    // At half size the box is 0.1 wide with its front 0.45 away, against 0.2 at 0.4 before: 0.222
    // / 0.5 is about 0.44 of the width, not one half, because the front also recedes.
    EXPECT_NEAR(covered(), whole * 0.45, 2);
    EXPECT_EQ(ends, 0);
    // Makes 1.03 s in all, just past the end; the handler must have run once by then, not once a
    // frame.
    Wait(0.53);
    EXPECT_EQ(covered(), whole);
    EXPECT_EQ(ends, 1);
}

// Grime over all of a surface cannot be told from the surface; in patches, it can.
TEST(Textures, GrimeLeavesMostOfASurfaceBare) {
    // About a tenth of the full 255 in the fourth channel; anything fainter counts as bare.
    constexpr uint8_t kBare = 26;
    const Picture grime = bake::MakeTexture("grime");
    long bare = 0;
    for (int y = 0; y < grime.height; ++y) {
        for (int x = 0; x < grime.width; ++x) bare += grime.At(x, y)[3] < kBare;
    }
    // Widened to long before the product, to match the type of the count.
    EXPECT_GT(bare, long{grime.width} * grime.height / 2);
}

}  // namespace
}  // namespace varnel
