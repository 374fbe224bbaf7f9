/*
 * Turns scene descriptions into trees of objects and fills in their components in a second phase.
 * Add calls Make, which lays out templates through Resolve and builds each object with MakeOne;
 * component values and bindings are only noted on the way. ConfigureNext, called until it returns
 * false, then sets the values, applies the bindings and validates. Because all objects exist by
 * then, a value can name one that is described later. A node's `scope` is an index into `scopes_`,
 * which gains an entry for each template use resolved.
 */
#include "runtime/scene/scene_builder.h"

#include "runtime/core/content.h"
#include "runtime/core/expansion.h"

namespace varnel {
namespace {

constexpr int kDeepest = 48;
constexpr size_t kMostObjects = 100'000;

// In a resolved node, a key that is not listed here is taken as the type of a component.
bool IsObjectKey(std::string_view key) {
    return IsPlacementKey(key) || key == "id" || key == "name" || key == "tag" || key == "active" ||
           key == "scale" || key == "pose" || key == "children" || key == "bind";
}

// Names are looked up where they were written; `.` is the object itself and `..` its parent.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): final, and the base protects it.
class ScopedNames final : public Names {
public:
    ScopedNames(const std::vector<std::shared_ptr<NameScope>>& scopes, Object& self)
        : scopes_(scopes), self_(self) {}

    std::vector<Object*> Resolve(const Node& name) const override {
        if (name.Text() == ".") return {&self_};
        // At the top of the scene there is no parent, and `..` is then looked up like an ordinary
        // id.
        if (name.text == ".." && self_.parent()) return {self_.parent()};
        std::vector<Object*> found = scopes_[name.scope]->Resolve(name.text);
        if (found.empty()) name.Fail("there is no object with the id '{}'", name.text);
        return found;
    }

private:
    const std::vector<std::shared_ptr<NameScope>>& scopes_;
    Object& self_;
};

// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): final, and the base protects it.
class FixedNames final : public Names {
public:
    explicit FixedNames(std::vector<Object*> objects) : objects_(std::move(objects)) {}
    // The name asked for is ignored, so the ordinary field readers can serve bindings, whose
    // targets are already known.
    std::vector<Object*> Resolve(const Node&) const override { return objects_; }

private:
    std::vector<Object*> objects_;
};

// What the user of a template writes is laid over what the template says.
void Overlay(Node& base, const Node& entry) {
    const auto same = std::ranges::find(base.children, entry.key, &Node::key);
    if (same == base.children.end() || entry.key == "id" || entry.key == "bind") {
        // An id or a binding is added beside those of the template, so both sides' ids name the
        // object and both sets of bindings apply.
        base.children.insert(entry.key == "id" ? base.children.begin() : base.children.end(),
                             entry);
    } else if (entry.key == "children") {
        same->children = same->Items();
        same->kind = Node::Kind::List;
        for (const Node& child : entry.Items()) same->children.push_back(child);
    } else if (!IsObjectKey(entry.key) && same->IsMap() && entry.IsMap()) {
        // Component values merge field by field: `{a: 1, b: 2}` overlaid with `{b: 3}` gives `{a:
        // 1, b: 3}`. Keys of the object itself, such as `scale`, are replaced whole.
        for (const Node& field : entry.children) Overlay(*same, field);
    } else {
        *same = entry;
    }
}

}  // namespace

SceneBuilder::SceneBuilder(const std::shared_ptr<NameScope>& names)
    : scopes_{names}, topScopes_{names} {}

void SceneBuilder::Add(const Node& description) {
    for (auto& object : Make(description, 0)) roots_.push_back(std::move(object));
}

SceneBuilder::Resolved SceneBuilder::Resolve(const Node& description, int depth) {
    // The depth grows with each template built on another and with each level of children, so this
    // also stops children that use their own template without end.
    if (depth > kDeepest) description.Fail("objects and templates nest over {} deep", kDeepest);
    const Node* use = description.Find("use");
    if (!use) return {description, {}};
    // A template whose body uses it again never ends. Children may, as a parameter can end them.
    if (std::ranges::count(using_, use->Text()) > 0)
        use->Fail("the template '{}' uses itself", use->text);

    const Node& definition = Content::Get().Document("templates/" + use->Text(), use);
    // The new scope lies inside the one where `use` was written, so an id that the template lacks
    // is looked for among its user's.
    const auto scope = std::make_shared<NameScope>(scopes_[use->scope].get());
    scopes_.push_back(scope);
    const int index = static_cast<int>(scopes_.size()) - 1;
    // The name is popped before MakeOne reaches the children, so the check above sees only the
    // chain of template bodies.
    using_.push_back(use->text);
    Resolved resolved = Resolve(Expand(definition, description, index), depth + 1);
    using_.pop_back();
    // Added after the recursion, so `inner` runs from the deepest template outwards. MakeOne
    // relies on that order.
    resolved.inner.push_back(scope);
    // A template with an empty body must still be able to take the entries below.
    resolved.node.kind = Node::Kind::Map;
    for (const Node& entry : description.children) {
        // Entries that fill a parameter have gone into Expand already; the rest override the
        // template.
        if (entry.key != "use" && !HasParameter(definition, entry.key))
            Overlay(resolved.node, entry);
    }
    return resolved;
}

std::vector<std::unique_ptr<Object>> SceneBuilder::Make(const Node& description, int depth) {
    std::vector<std::unique_ptr<Object>> made;
    if (description.IsNull()) return made;
    Resolved resolved = Resolve(description, depth);
    // Only while no object has been counted, so the templates of later objects and of children add
    // nothing to `topScopes_`.
    if (objectCount_ == 0) std::ranges::copy(resolved.inner, std::back_inserter(topScopes_));
    for (const Pose& pose : Placements(resolved.node)) {
        // The count covers children and all calls of Add together.
        if (++objectCount_ > kMostObjects) description.Fail("over {} objects", kMostObjects);
        // Each copy of a template has ids of its own.
        if (!made.empty()) resolved = Resolve(description, depth);
        made.push_back(MakeOne(resolved, pose, depth));
    }
    return made;
}

std::unique_ptr<Object> SceneBuilder::MakeOne(const Resolved& resolved, const Pose& pose,
                                              int depth) {
    const Node& node = resolved.node;
    // The name falls back on the id, and of a list of ids the first is used.
    const Node* name = node.Find("name") ? node.Find("name") : node.Find("id");
    auto object = std::make_unique<Object>(name ? name->Items().at(0).Text() : "Object");
    const Node* inner = node.Find("pose");
    if (inner) inner->AllowOnly({"at", "turn"});
    object->SetLocalPose(inner ? pose * ReadPose(*inner) : pose);
    const Node* scale = node.Find("scale");
    object->SetLocalScale(scale ? ReadWorldVector(*scale) : vec3(1));
    // The object has no parent yet, so this only records its switch; it becomes active when the
    // finished tree joins the scene.
    object->SetActive(node.Flag("active", true));
    if (const Node* tag = node.Find("tag")) object->SetTag(tag->Text());

    for (const Node& entry : node.Entries()) {
        if (entry.key == "id" && !entry.IsNull()) {
            // A template's own id for its root stands inside the scopes that it would hold.
            const auto& scope = scopes_[entry.scope];
            // An id gets only the scopes deeper than its own. With `inner` as {deep, outer}, an id
            // from `outer` gets {deep}, one from `deep` gets none, and one written by the user is
            // not found and gets both. A scope that held itself would never be freed.
            const auto own = std::ranges::find(resolved.inner, scope);
            for (const Node& id : entry.Items())
                scope->Add(id.Text(), *object, {resolved.inner.begin(), own});
        }
        if (IsObjectKey(entry.key)) continue;
        // A component without a value is left out, so a parameter can switch it; `{}` is plain.
        if (entry.IsNull()) CreateByName<Component>(entry.key, entry);
        // A list attaches one component for each item. For a null value, the component made above
        // is thrown away at once, but a wrong type name is still reported.
        for (const Node& fields : entry.Items()) {
            setups_.push_back({&object->Attach(CreateByName<Component>(entry.key, entry)), fields});
        }
    }
    if (const Node* children = node.Find("children")) {
        for (const Node& child : children->Items()) {
            for (auto& made : Make(child, depth + 1)) object->AddChild(std::move(made));
        }
    }
    // This follows the children because making them registers the ids that a binding may name.
    // Overlay can leave several `bind` entries, so all are visited.
    for (const Node& entry : node.children) {
        if (entry.key == "bind") NoteBindings(entry, *object, resolved);
    }
    return object;
}

void SceneBuilder::NoteBindings(const Node& bind, Object& object, const Resolved& resolved) {
    if (!bind.IsMap()) {
        for (const Node& field : bind.Items()) bindings_.push_back({{&object}, field});
        return;
    }
    for (const Node& entry : bind.children) {
        std::vector<Object*> targets;
        if (entry.key == ".") targets = {&object};
        for (const auto& scope : resolved.inner) {
            // The deepest scope with a match wins. ResolveHere keeps the search inside the
            // template, where Resolve would go on to the user's ids.
            if (targets.empty()) targets = scope->ResolveHere(entry.key);
        }
        if (targets.empty()) entry.Fail("the template has no object with the id '{}'", entry.key);
        for (const Node& field : entry.Items()) bindings_.push_back({targets, field});
    }
}

// The field belongs to the object at the top of the tree, which carries the scene's context.
void SceneBuilder::Bind(const Binding& binding) const {
    const FixedNames names(binding.targets);
    // NoteBindings stores no binding without a target, so there is a first one.
    const Object* top = binding.targets.front();
    while (top->parent()) top = top->parent();
    for (const auto& component : top->components()) {
        if (component->SetField(binding.field.Text(), binding.field, names)) return;
    }
    binding.field.Fail("the top object has no field '{}' to bind", binding.field.Text());
}

// With three components, three calls return true and the fourth binds, validates and returns
// false.
bool SceneBuilder::ConfigureNext() {
    if (configured_ < setups_.size()) {
        const auto& [component, fields] = setups_[configured_++];
        component->Configure(fields, ScopedNames(scopes_, component->object()));
        return true;
    }
    // Bindings come after all values from the file, and validation after the bindings, so Validate
    // sees the bound fields too.
    for (const Binding& binding : std::exchange(bindings_, {})) Bind(binding);
    for (const auto& [component, fields] : setups_) {
        try {
            component->Validate();
        } catch (const Error& failure) {
            fields.Fail("{}", failure.what());
        }
    }
    return false;
}

float SceneBuilder::progress() const {
    // The extra one stands for the final call and avoids a division by zero when there are no
    // components. With three, the result rises from 0 to 0.75 and never reaches 1.
    return static_cast<float>(configured_) / static_cast<float>(setups_.size() + 1);
}

}  // namespace varnel
