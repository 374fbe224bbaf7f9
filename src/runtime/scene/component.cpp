/*
 * Turns a component's flags and its object's state into hook calls, made only when the outcome
 * changes.
 */
#include "runtime/scene/component.h"

#include "runtime/scene/scene.h"

namespace varnel {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

bool Component::SetField(std::string_view name, const Node& value, const Names& names) {
    if (name != "enabled") return Configurable::SetField(name, value, names);
    // Only stores the flag; no hook runs until the next `Refresh`.
    enabled_ = value.Flag();
    return true;
}

void Component::Refresh() {
    if (!created_ && object_->active() && !object_->destroyed()) {
        created_ = true;
        log::Guarded([this] { OnCreate(); });
    }
    const bool wanted = created_ && enabled_ && object_->active();
    // A destroyed object's component can still be disabled, but no longer enabled.
    if (wanted == running_ || (wanted && object_->destroyed())) return;
    // Set before the hook runs, so that a nested `Refresh` sees the new state and does not repeat
    // it.
    running_ = wanted;
    if (running_) Scene::Get().Enlist(*this);
    log::Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(created_, false)) log::Guarded([this] { OnDestroy(); });
}

}  // namespace varnel
