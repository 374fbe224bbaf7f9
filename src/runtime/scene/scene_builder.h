#pragma once

#include <memory>
#include <vector>

#include "runtime/scene/component.h"
#include "runtime/scene/name_scope.h"

namespace varnel {

/// Makes the objects that a file describes, apart from the running scene, so that a faulty file
/// changes nothing. All objects are made first; their fields are then set a few at a time.
class SceneBuilder {
public:
    /// Ids of the file go into `names`.
    explicit SceneBuilder(const std::shared_ptr<NameScope>& names);

    /// Makes the objects of one description, and their components.
    void Add(const Node& description);
    /// Sets the fields of the next component. False when all is done and has been checked.
    bool ConfigureNext();
    /// How much of the configuring is done, from 0 to 1.
    float progress() const;
    /// The finished objects.
    std::vector<std::unique_ptr<Object>> Take() { return std::move(roots_); }
    /// The ids of the first description, and of the templates that its top object was made from.
    const std::vector<std::shared_ptr<NameScope>>& TopScopes() const { return topScopes_; }

private:
    /// A description with its templates filled in.
    struct Resolved {
        Node node;
        std::vector<std::shared_ptr<NameScope>> inner;
    };
    struct Setup {
        Component* component = nullptr;
        Node fields;
    };
    struct Binding {
        std::vector<Object*> targets;
        Node field;
    };

    Resolved Resolve(const Node& description, int depth);
    std::vector<std::unique_ptr<Object>> Make(const Node& description, int depth);
    std::unique_ptr<Object> MakeOne(const Resolved& resolved, const Pose& pose, int depth);
    void NoteBindings(const Node& bind, Object& object, const Resolved& resolved);
    void Bind(const Binding& binding) const;

    std::vector<std::shared_ptr<NameScope>> scopes_;
    std::vector<std::shared_ptr<NameScope>> topScopes_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Setup> setups_;
    std::vector<Binding> bindings_;
    size_t configured_ = 0;
    size_t objectCount_ = 0;
    /// The templates being resolved, each into the one that it uses, so that one that uses itself
    /// is told apart from a long chain.
    std::vector<std::string> using_;
};

}  // namespace varnel
