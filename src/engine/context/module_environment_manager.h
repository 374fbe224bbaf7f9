#pragma once

#include <vector>

#include "runtime/scene/component.h"

namespace varnel {

/// Shows the surroundings of the module that was picked in the menu, and places the ladder for it.
class ModuleEnvironmentManager : public Component {
public:
    FIELD(bool, automaticModuleEnabler, false);
    /// The environment groups; it works only with at least seven.
    FIELD(std::vector<Ref<Object>>, Modules);
    FIELD(Ref<Object>, LadderObject);

    void HideAllModules();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void CollectLadderTransforms(Object& anchor);

    /// Its first child, and the ladder's anchors below that.
    std::vector<Ref<Object>> LadderTransforms;
};

}  // namespace varnel
