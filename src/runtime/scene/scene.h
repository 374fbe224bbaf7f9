#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/service.h"
#include "runtime/scene/component.h"

namespace varnel {

/// The running objects, and the lists through which their components get their ticks.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    /// The hidden object that all others stand below.
    Object& root() const { return *root_; }
    /// Makes an empty, active object.
    Object& Create(std::string name, Object* parent = nullptr);
    /// Adds objects together, so that the creation hook of one finds all the others in place.
    void AddAll(std::vector<std::unique_ptr<Object>> objects);
    /// Destroys, at once, all objects but those kept across loads. Only for use between frames.
    void Clear();

    /// Starts the components that have not started yet, and then gives all their tick.
    void Run(Tick tick);
    /// Carries out the destructions that have been asked for.
    void EndFrame();

private:
    friend class Component;
    friend class Object;

    void Enlist(Component& component);
    void DestroyLater(Object& object) { doomed_.emplace_back(object); }
    void StartPending();

    std::unique_ptr<Object> root_;
    std::vector<Ref<Component>> starting_;
    std::array<std::vector<Ref<Component>>, 3> ticking_;
    std::vector<Ref<Object>> doomed_;
    std::vector<std::unique_ptr<Component>> removed_;
};

}  // namespace varnel
