#include "bake/bake.h"

#include <algorithm>
#include <cctype>

#include "bake/film.h"
#include "bake/gltf_writer.h"
#include "bake/oven.h"
#include "bake/sounds.h"
#include "bake/textures.h"
#include "runtime/audio/clip.h"
#include "runtime/core/files.h"
#include "runtime/runtime.h"

namespace varnel::bake {
namespace {

using Path = std::filesystem::path;

// Each stands for the code that makes one kind of file: a change to that code bakes those again.
constexpr std::string_view kShapeCode = VARNEL_SHAPE_CODE;
constexpr std::string_view kTextureCode = VARNEL_TEXTURE_CODE;
constexpr std::string_view kSoundCode = VARNEL_SOUND_CODE;
constexpr std::string_view kVideoCode = VARNEL_VIDEO_CODE;
// An instruction is a sentence or a few; a long text costs minutes to speak.
constexpr size_t kLongestSaying = 1000;

std::vector<std::string> FilesOf(const Path& folder) {
    std::vector<std::string> names;
    if (!is_directory(folder)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".yaml") continue;
        // Left out, it would silently give way to a shipped file of that name, or to nothing.
        std::error_code error;
        if (!entry.is_regular_file(error)) {
            throw Error("{}: {}", entry.path().string(),
                        error                       ? error.message()
                        : entry.is_directory(error) ? "this is a folder, not a file"
                                                    : "this is not a file");
        }
        names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

void AddFonts(Oven& oven) {
    for (const auto& [name, source] :
         {std::pair("regular", VARNEL_REGULAR_FONT), {"bold", VARNEL_BOLD_FONT}}) {
        oven.Add(fmt::format("fonts/{}.otf", name), source,
                 [from = source](const Path& file) { WriteFile(file, ReadFile(from)); });
    }
}

void AddTextures(Oven& oven) {
    for (const std::string& name : TextureNames()) {
        oven.Add("textures/" + name + ".png", std::string(kTextureCode),
                 [name](const Path& file) { MakeTexture(name).SavePng(file); });
    }
}

std::string MaterialsOf(const Node& shape, const Node& materials) {
    const Node* own = shape.key == "material" ? materials.Find(shape.text) : nullptr;
    std::string used = own ? Fingerprint(*own) : "";
    for (const Node& child : shape.children) used += MaterialsOf(child, materials);
    return used;
}

void AddModels(Oven& oven, const std::string& group) {
    const Node& materials = Content::Get().Document("materials");
    for (const Node& entry : Content::Get().Document("shapes/" + group).Entries()) {
        CheckFileName(entry);
        // A shape with parameters is only there for others to use.
        if (std::ranges::count(entry.Entries(), "params", &Node::key) > 0) continue;
        const Node shape = InlineUses(entry);
        oven.Add(fmt::format("models/{}/{}.glb", group, entry.key),
                 fmt::format("{}{}{}{}", kShapeCode, Fingerprint(shape),
                             Fingerprint(materials["steel"]), MaterialsOf(shape, materials)),
                 [shape](const Path& file) { WriteFile(file, WriteGlb(BuildModel(shape))); });
    }
}

// The voice speaks English from plain letters, digits and punctuation. It passes over any other
// character, and a text of only those, or of spaces and punctuation, speaks as a short silence.
void CheckSaying(const Node& say) {
    const std::string text = say.IsNull() ? "" : say.Text();
    if (text.size() > kLongestSaying) {
        say.Fail("a clip says at most {} characters, not {}", kLongestSaying, text.size());
    }
    const auto unspoken = std::ranges::find_if(
        text, [](unsigned char c) { return c > '~' || (c < ' ' && !std::isspace(c)); });
    if (unspoken != text.end()) {
        // The whole of a character that takes several bytes, so that the message shows it.
        const auto end = std::find_if(unspoken + 1, text.end(),
                                      [](unsigned char c) { return (c & 0xC0) != 0x80; });
        say.Fail(
            "the voice cannot speak {:?}: it speaks English, in plain letters, digits and "
            "punctuation",
            std::string(unspoken, end));
    }
    if (std::ranges::none_of(text, [](unsigned char c) { return std::isalnum(c); }))
        say.Fail("there is nothing to say");
}

void AddNarration(Oven& oven, const Node& node) {
    // An empty `say:` counts too: it is a clip that says nothing, not a clip that is absent.
    const auto given =
        node.IsMap() ? std::ranges::find(node.children, "say", &Node::key) : node.children.end();
    if (given != node.children.end()) CheckSaying(*given);
    if (const Node* say = node.IsMap() ? node.Find("say") : nullptr) {
        oven.Add("sounds/" + SpokenFileName(node), fmt::format("{}{}", kSoundCode, say->Text()),
                 [say](const Path& file) { Speak(say->text, file); });
        return;
    }
    for (const Node& child : node.children) AddNarration(oven, child);
}

void AddEffects(Oven& oven) {
    for (const Node& effect : Content::Get().Document("effects").Entries()) {
        CheckFileName(effect);
        oven.Add("sounds/effects/" + effect.key + ".wav",
                 fmt::format("{}{}", kSoundCode, Fingerprint(effect)),
                 [&effect](const Path& file) { MakeEffect(effect, file); });
    }
}

std::string ModelsOf(const Node& node, const Oven& oven) {
    std::string stamps = oven.StampOf("models/" + node.text + ".glb");
    for (const Node& child : node.children) stamps += ModelsOf(child, oven);
    return stamps;
}

void AddVideo(Oven& oven, const std::string& name) {
    const Node& script = Content::Get().Document("videos/" + name);
    oven.Add("videos/" + name + ".mp4",
             fmt::format("{}{}{}", kVideoCode, Fingerprint(script), ModelsOf(script, oven)),
             [&script](const Path& file) { Film(script, file); });
}

}  // namespace

size_t Bake(const Path& source, const Path& out) {
    const Runtime runtime({source, out}, SoundOutput::None);
    Oven oven(out);
    AddFonts(oven);
    AddTextures(oven);
    for (const std::string& group : FilesOf(source / "shapes")) AddModels(oven, group);
    AddEffects(oven);
    for (const std::string& script : FilesOf(source / "narration"))
        AddNarration(oven, Content::Get().Document("narration/" + script));
    for (const std::string& name : FilesOf(source / "videos")) AddVideo(oven, name);
    return oven.Run();
}

}  // namespace varnel::bake
