#pragma once

#include <array>

#include "runtime/core/owner.h"
#include "runtime/scene/field_readers.h"
#include "runtime/scene/fields.h"
#include "runtime/scene/object.h"

namespace varnel {

class Collider;

/// The hooks that the loop calls over and over.
enum class Tick { Fixed, Frame, Late };

/// A piece of an object's behaviour. Its hooks come in this order: `OnCreate` when the object is
/// first active, `OnEnable`, `OnStart` before its first tick, then every frame `OnFixedUpdate` for
/// each physics step, `OnUpdate` and `OnLateUpdate`; `OnDisable`; `OnDestroy` if it was created.
/// Components wake in the order of the scene file. An error in a hook is logged and ends that call.
class Component : public Owner, public virtual Configurable {
public:
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Whether it is enabled on an active object, and so gets its ticks.
    bool running() const { return running_; }

    bool SetField(std::string_view name, const Node& value, const Names& names) override;

    /// A trigger volume and a collider meet, and one of the two is on this object or on its body.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// This object's body has begun to touch a solid collider.
    virtual void OnContact(Collider& /*other*/) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A tick that is not overridden takes itself off the scene's list, so overrides never call it.
    virtual void OnFixedUpdate() { Ignore(Tick::Fixed); }
    virtual void OnUpdate() { Ignore(Tick::Frame); }
    virtual void OnLateUpdate() { Ignore(Tick::Late); }

private:
    friend class Object;
    friend class Scene;

    void Ignore(Tick tick) { ignored_[static_cast<size_t>(tick)] = true; }
    void Refresh();
    void Retire();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    std::array<bool, 3> ignored_{};
    std::array<bool, 3> listed_{};
};

/// A component whose running instances can be listed, in the order in which they were enabled.
template <class T, class Base = Component>
class Listed : public Base {
public:
    /// Take a copy before doing anything that may show or hide objects.
    static const std::vector<T*>& Running() { return running_; }

protected:
    void OnEnable() override {
        Base::OnEnable();
        running_.push_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        std::erase(running_, static_cast<T*>(this));
        Base::OnDisable();
    }

private:
    static inline std::vector<T*> running_;
};

}  // namespace varnel
