/*
 * Drives the components below a root object: their start, their ticks and the delayed destruction
 * of objects. Enlist puts a component on the lists, Run starts those that wait and then calls the
 * hook of one tick, and EndFrame carries out what Destroy has queued. The lists hold references,
 * which are tested before use because the component or object may be gone by then.
 */
#include "runtime/scene/scene.h"

namespace varnel {

Scene::Scene() : root_(std::make_unique<Object>("Scene")) {
    root_->sceneRoot_ = true;
    root_->active_ = true;
}

Scene::~Scene() {
    Clear();
    // Clear spares the persistent objects, so they are queued here. Destroy leaves the list of
    // children alone, which makes the walk valid.
    for (const auto& object : root_->children()) object->Destroy();
    EndFrame();
}

Object& Scene::Create(std::string name, Object* parent) {
    return (parent ? *parent : *root_).AddChild(std::make_unique<Object>(std::move(name)));
}

void Scene::AddAll(std::vector<std::unique_ptr<Object>> objects) {
    std::vector<Component*> woken;
    for (auto& object : objects) root_->Adopt(std::move(object)).CollectChanged(woken);
    for (Component* component : woken) component->Refresh();
}

void Scene::Clear() {
    for (const auto& object : root_->children()) {
        if (!object->persistent_) object->Destroy();
    }
    EndFrame();
}

void Scene::Enlist(Component& component) {
    if (!component.started_) starting_.emplace_back(component);
    for (size_t tick = 0; tick < ticking_.size(); ++tick) {
        // `listed_` keeps a component that is switched off and on again from standing in a list
        // twice.
        if (component.ignored_[tick] || std::exchange(component.listed_[tick], true)) continue;
        ticking_[tick].emplace_back(component);
    }
}

void Scene::StartPending() {
    while (!starting_.empty()) {
        // The list is swapped out because OnStart may enlist more components; the outer loop runs
        // until none are added.
        for (const Ref<Component>& component : std::exchange(starting_, {})) {
            if (!component || !component->running_ || component->object().destroyed()) continue;
            // The flag is set before the hook runs, so a component queued twice starts once.
            if (!std::exchange(component->started_, true))
                log::Guarded([&] { component->OnStart(); });
        }
    }
}

void Scene::Run(Tick tick) {
    constexpr std::array kHooks{&Component::OnFixedUpdate, &Component::OnUpdate,
                                &Component::OnLateUpdate};
    StartPending();
    const auto index = static_cast<size_t>(tick);
    auto& list = ticking_[index];
    // Hooks may lengthen the list; the newcomers start first, and tick in the next round.
    // NOLINTNEXTLINE(modernize-loop-convert): a range would go stale when the list grows.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].get();
        if (component && component->running_ && component->started_) {
            log::Guarded([&] { (component->*kHooks[index])(); });
        }
    }
    // Entries are removed only after the loop, so its indexes hold. `listed_` is cleared along
    // with the entry, which lets Enlist add the component again later.
    std::erase_if(list, [index](const Ref<Component>& component) {
        if (!component) return true;
        component->listed_[index] = component->running_ && !component->ignored_[index];
        return !component->listed_[index];
    });
}

// All that go together are disabled before any is destroyed, so their hooks can reach each other.
void Scene::EndFrame() {
    // Hooks may ask for more destructions, so batches are taken until none is left.
    while (!doomed_.empty()) {
        const auto doomed = std::exchange(doomed_, {});
        for (const Ref<Object>& object : doomed) {
            if (object) object->SetActive(false);
        }
        for (const Ref<Object>& object : doomed) {
            if (!object) continue;
            for (Component* part : object->AllComponents(Hidden::Include)) {
                part->SetEnabled(false);
                part->Retire();
            }
        }
        for (const Ref<Object>& object : doomed) {
            // Dropping the returned owner destroys the object and all below it. A child queued
            // along with its parent may already be gone, hence the test.
            if (object) object->Detach();
        }
    }
    removed_.clear();
}

}  // namespace varnel
