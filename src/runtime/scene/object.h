#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "runtime/core/owner.h"
#include "runtime/scene/transform.h"

namespace varnel {

class Component;

/// Whether a search below an object also looks into those that are hidden.
enum class Hidden { Skip, Include };

/// A named thing in the scene: a place, components that give it behaviour, and child objects.
class Object final : public Owner, public Transform {
public:
    explicit Object(std::string name);
    ~Object() override;

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    /// Whether it is switched on itself, whatever its parents are.
    bool activeSelf() const { return activeSelf_; }
    /// Whether it and all of its parents are switched on, in the running scene.
    bool active() const { return active_; }
    void SetActive(bool active);

    /// Null for an object at the top of the scene.
    Object* parent() const { return parent_ && !parent_->sceneRoot_ ? parent_ : nullptr; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object& Child(size_t index) const;
    /// The first object of that name anywhere below this one, or null.
    Object* FindChild(std::string_view name) const;
    /// Whether this is `ancestor` or stands below it.
    bool IsWithin(const Object& ancestor) const;
    Object& AddChild(std::unique_ptr<Object> child);
    /// Moves it below `parent`, or to the top of the scene. It keeps its place in the world.
    void SetParent(Object* parent);

    /// Removes it, with its children, at the end of the frame.
    void Destroy();
    bool destroyed() const { return destroyed_ || (parent_ && parent_->destroyed()); }
    /// Moves it to the top of the scene, where it stays when another scene is loaded.
    void KeepAcrossLoads();

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    /// Takes one of its components off at once. Hooks that are under way can still finish.
    void Remove(Component& component);

    /// Its own component of that type, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Its own component of that type, which must be there.
    template <class T>
    T& Get() const {
        return Required(Find<T>());
    }

    /// The components of that type on it and below it, depth first.
    template <class T>
    std::vector<T*> FindAll(Hidden hidden = Hidden::Skip) const {
        std::vector<T*> found;
        for (Component* component : AllComponents(hidden)) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    template <class T>
    T* FindInChildren(Hidden hidden = Hidden::Skip) const {
        const std::vector<T*> found = FindAll<T>(hidden);
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    T& GetInChildren(Hidden hidden = Hidden::Skip) const {
        return Required(FindInChildren<T>(hidden));
    }

    /// The nearest component of that type on it or above it, or null.
    template <class T>
    T* FindInParents() const {
        T* own = Find<T>();
        return own || !parent_ ? own : parent_->FindInParents<T>();
    }

private:
    friend class Scene;

    template <class T>
    T& Required(T* component) const {
        if (!component) FailOnMissing(typeid(T));
        return *component;
    }
    [[noreturn]] void FailOnMissing(const std::type_info& type) const;
    std::vector<Component*> AllComponents(Hidden hidden) const;
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void CollectChanged(std::vector<Component*>& changed);

    std::string name_;
    std::string tag_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool sceneRoot_ = false;
};

}  // namespace varnel
