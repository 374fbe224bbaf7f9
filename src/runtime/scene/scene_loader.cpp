/*
 * Builds scenes over many frames and templates in one call, both apart from the running scene.
 * Load only records a request, Advance works on it and swaps the scenes once the build is whole,
 * and Instantiate hangs its finished object below a parent at once.
 */
#include "runtime/scene/scene_loader.h"

#include "runtime/core/content.h"
#include "runtime/scene/scene.h"

namespace varnel {
namespace {

// A count and not a time, so that a load takes the same frames on every machine.
constexpr int kComponentsPerFrame = 24;

}  // namespace

Template Template::Read(const Node& name) {
    Content::Get().Document("templates/" + name.Text(), &name);
    return {name.text};
}

std::shared_ptr<const SceneLoad> SceneLoader::Load(const std::string& scene) {
    // Whoever holds the earlier status must see it end, as the next line drops that load.
    if (pending_) *pending_->status = {.done = true, .error = "Another scene was asked for"};
    pending_ = {scene, std::make_shared<SceneLoad>(), std::make_shared<NameScope>(&published_)};
    return pending_->status;
}

Object& SceneLoader::Instantiate(const Template& source, const Placement& placement) {
    const Node& definition = Content::Get().Document("templates/" + source.name);
    Node use{.kind = Node::Kind::Scalar, .key = "use", .text = source.name};
    Node description{.kind = Node::Kind::Map, .file = definition.file, .line = 1};
    description.children.push_back(std::move(use));
    return Instantiate(description, placement);
}

Object& SceneLoader::Instantiate(const Node& description, const Placement& placement) {
    const auto names = std::make_shared<NameScope>(sceneNames_.get());
    SceneBuilder builder(names);
    builder.Add(description);
    while (builder.ConfigureNext()) {
    }
    auto objects = builder.Take();
    if (objects.size() != 1) description.Fail("a template makes exactly one top object");
    // The pose comes before the hooks that AddChild sets off, since some read it: Drive::OnCreate
    // takes the local pose it finds as its rest.
    if (placement.pose) objects[0]->SetLocalPose(*placement.pose);
    if (placement.prepare) placement.prepare(*objects[0]);
    if (!placement.id.empty()) published_.Add(placement.id, *objects[0], builder.TopScopes());
    Object& parent = placement.parent ? *placement.parent : Scene::Get().root();
    return parent.AddChild(std::move(objects[0]));
}

// True once nothing is left to configure. With 60 components, the first call makes the objects,
// the next two configure 24 each and the fourth does the last 12.
bool SceneLoader::Build(Pending& load) {
    if (!load.builder) {
        const Node& file = Content::Get().Document("scenes/" + load.scene);
        file.AllowOnly({"objects"});
        load.builder = std::make_unique<SceneBuilder>(load.names);
        for (const Node& description : file["objects"].Items()) load.builder->Add(description);
        return false;
    }
    for (int i = 0; i < kComponentsPerFrame; ++i) {
        if (!load.builder->ConfigureNext()) return true;
    }
    load.status->progress = load.builder->progress();
    return false;
}

void SceneLoader::Advance() {
    if (!pending_) return;
    try {
        if (!Build(*pending_)) return;
    } catch (const std::exception& failure) {
        *pending_->status = {.done = true, .error = failure.what()};
        pending_.reset();
        return;
    }
    // Emptying pending_ first lets a Load made during the swap stand as a new request.
    const Pending load = *std::exchange(pending_, std::nullopt);
    Scene::Get().Clear();
    // Set before AddAll, so that an Instantiate made while the objects are added builds on the new
    // scene's names.
    sceneNames_ = load.names;
    sceneName_ = load.scene;
    Scene::Get().AddAll(load.builder->Take());
    *load.status = {.progress = 1, .done = true};
}

}  // namespace varnel
