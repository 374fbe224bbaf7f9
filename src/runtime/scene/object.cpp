/*
 * Maintains a tree in which objects own their children and components, together with the active
 * state that follows from it. SetActive and AddChild end in RefreshActive, which updates the flags
 * of the subtree before it refreshes the components collected on the way. Destroy only queues the
 * object with the scene, while Remove takes a component off at once and leaves the scene to free
 * it.
 */
#include "runtime/scene/object.h"

#include "runtime/scene/component.h"
#include "runtime/scene/scene.h"

namespace varnel {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    for (const auto& component : components_) component->Expire();
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

Object& Object::Child(size_t index) const {
    if (index >= children_.size()) throw Error("'{}' has no child {}", name_, index);
    return *children_[index];
}

Object* Object::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (Object* found = child->name_ == name ? child.get() : child->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    child->Link(this);
    return *children_.emplace_back(std::move(child));
}

Object& Object::AddChild(std::unique_ptr<Object> child) {
    Object& added = Adopt(std::move(child));
    added.RefreshActive();
    return added;
}

void Object::SetParent(Object* parent) {
    Object& target = parent ? *parent : Scene::Get().root();
    if (&target == parent_) return;
    // IsWithin is also true for the object itself, so this refuses itself and all its descendants;
    // either would cut a loop off from the root.
    if (target.IsWithin(*this)) throw Error("'{}' cannot be put below itself", name_);
    const Pose place = pose();
    const vec3 size = scale();
    // The world pose and scale were read under the old parent. Linking to the new one first lets
    // SetPose work against it.
    Link(&target);
    SetPose(place);
    // A world scale of 6 below a parent of scale 2 becomes 3. The lower bound keeps the divisor
    // above zero.
    SetLocalScale(size / glm::max(target.scale(), vec3(1e-6F)));
    target.AddChild(Detach());
}

void Object::Destroy() {
    if (!std::exchange(destroyed_, true)) Scene::Get().DestroyLater(*this);
}

void Object::KeepAcrossLoads() {
    // Scene::Clear looks for `persistent_` only on the direct children of the root, so the object
    // has to move there.
    SetParent(nullptr);
    persistent_ = true;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    attached.Refresh();
    return attached;
}

void Object::Remove(Component& component) {
    component.SetEnabled(false);
    component.Retire();
    component.Expire();
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // The scene owns the component until EndFrame, so one that removes itself inside its own hook
    // is not freed under it.
    Scene::Get().removed_.push_back(std::move(*place));
    components_.erase(place);
}

void Object::FailOnMissing(const std::type_info& type) const {
    throw Error("'{}' has no {}", name_, TypeName(type));
}

std::vector<Component*> Object::AllComponents(Hidden hidden) const {
    std::vector<Component*> all;
    std::vector<const Object*> pending{this};
    while (!pending.empty()) {
        const Object& object = *pending.back();
        pending.pop_back();
        for (const auto& component : object.components_) all.push_back(component.get());
        // Children are pushed in reverse so that the first is popped next, which keeps the order
        // depth first. A skipped child hides everything below it, but the object the search starts
        // from is not tested.
        for (auto child = object.children_.rbegin(); child != object.children_.rend(); ++child) {
            if (hidden == Hidden::Include || (*child)->activeSelf_) pending.push_back(child->get());
        }
    }
    return all;
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Ownership is taken out before the slot is erased, and a caller that drops the result
    // destroys the object.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    Link(nullptr);
    return self;
}

// The whole tree changes state before any hook runs, so a hook sees its neighbours as they will be.
void Object::RefreshActive() {
    std::vector<Component*> changed;
    CollectChanged(changed);
    for (Component* component : changed) component->Refresh();
}

void Object::CollectChanged(std::vector<Component*>& changed) {
    // A tree that does not hang below the scene root has no active ancestor, so it stays inactive
    // until it is added.
    const bool active = activeSelf_ && (sceneRoot_ || (parent_ && parent_->active_));
    // An unchanged flag ends the walk, since the children depend only on it and on their own
    // switches. Switching on a child of an inactive parent therefore collects nothing.
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& child : children_) child->CollectChanged(changed);
}

}  // namespace varnel
