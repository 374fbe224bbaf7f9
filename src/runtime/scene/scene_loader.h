#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/core/service.h"
#include "runtime/scene/scene_builder.h"

namespace varnel {

/// Names a file of `templates/`. As a field, it checks that the file is there.
struct Template {
    static Template Read(const Node& name);

    std::string name;
};

/// Where and how a template is instantiated.
struct Placement {
    Object* parent = nullptr;
    /// Relative to the parent. Without it the template keeps its own.
    std::optional<Pose> pose;
    /// The id by which templates instantiated later can name the new object.
    std::string id;
    /// Sees the finished object before any of its hooks has run.
    std::function<void(Object&)> prepare;
};

/// How far the loading of a scene has come.
struct SceneLoad {
    float progress = 0;
    bool done = false;
    /// Why it failed; the scene before it then goes on running.
    std::string error;
};

/// Loads the files of `scenes/` and instantiates those of `templates/`.
class SceneLoader : public Service<SceneLoader> {
public:
    /// Begins to load a scene over the next frames, in place of any load under way. When it is
    /// whole, it replaces the running scene between two frames.
    std::shared_ptr<const SceneLoad> Load(const std::string& scene);
    /// The scene that runs.
    const std::string& sceneName() const { return sceneName_; }

    /// Makes a template's object in the running scene. Its creation hooks have run on return.
    Object& Instantiate(const Template& source, const Placement& placement = {});
    /// The same for a description that stands in no file of its own.
    Object& Instantiate(const Node& description, const Placement& placement = {});

    /// Does one frame's share of the load under way.
    void Advance();

private:
    struct Pending {
        std::string scene;
        std::shared_ptr<SceneLoad> status;
        std::shared_ptr<NameScope> names;
        std::unique_ptr<SceneBuilder> builder;
    };

    bool Build(Pending& load);

    NameScope published_{nullptr};
    std::shared_ptr<NameScope> sceneNames_ = std::make_shared<NameScope>(&published_);
    std::string sceneName_;
    std::optional<Pending> pending_;
};

}  // namespace varnel
