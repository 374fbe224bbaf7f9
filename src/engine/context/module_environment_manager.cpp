/*
 * Sets up the surroundings for the chosen module. Creation gathers the ladder's anchors into a
 * flat list; the start then hides all groups, moves the ladder to the module's anchor and shows
 * the module's own group with its neighbours. Without a platform, enough groups or the enabling
 * switch, the start changes nothing.
 */
#include "engine/context/module_environment_manager.h"

#include "platform/platform.h"

namespace varnel {
namespace {

// Module 5 also shows group 6, which is why the start asks for at least seven groups.
constexpr int kLastModuleWithGroups = 5;

}  // namespace

REGISTER_TYPE(ModuleEnvironmentManager);

void ModuleEnvironmentManager::HideAllModules() {
    for (const Ref<Object>& group : Modules) group->SetActive(false);
}

void ModuleEnvironmentManager::OnCreate() {
    CollectLadderTransforms(object().Child(0));
}

// Walks depth first, parent before children. An inactive anchor is left out with all below it,
// which moves later anchors to lower indices.
void ModuleEnvironmentManager::CollectLadderTransforms(Object& anchor) {
    if (!anchor.activeSelf()) return;
    LadderTransforms.emplace_back(anchor);
    for (const auto& child : anchor.children()) CollectLadderTransforms(*child);
}

void ModuleEnvironmentManager::OnStart() {
    if (!Platform::Instance || Modules.size() <= kLastModuleWithGroups + 1 ||
        !automaticModuleEnabler)
        return;
    log::Info("Everything seems valid");
    const int module = Platform::Instance->GetCurrentModuleIndex();
    log::Info("This is Module: {}", module);
    HideAllModules();

    // Entry 0 is the first child itself, so module 0 takes entry 1 and module 3 entry 4.
    const int anchor = module + 1;
    if (anchor >= 0 && anchor < std::ssize(LadderTransforms)) {
        LadderObject->SetLocalPosition(LadderTransforms[anchor]->localPosition());
        LadderObject->SetLocalScale(LadderTransforms[anchor]->localScale());
    } else {
        log::Warning("The ladder transform is not set for Module {}", anchor);
    }
    // Later modules keep the ladder placed above, but all groups stay hidden.
    if (module > kLastModuleWithGroups) return;
    // Module 0 shows groups 0 and 1, module 3 shows 2 to 4.
    for (int group = std::max(module - 1, 0); group <= module + 1; ++group)
        Modules[group]->SetActive(true);
}

}  // namespace varnel
