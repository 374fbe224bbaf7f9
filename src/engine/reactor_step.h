#pragma once

#include "engine/context/varnel_reactor_sim.h"
#include "engine/recipes.h"

namespace varnel {

/// A step of a module inside the reactor, with the recipes that use what those modules share.
class ReactorStep : public StepScript<VarnelReactor_Sim, Recipes> {
protected:
    void Teleport(const Ref<Object>& anchor) { sim->instantTeleporter->Teleport(*anchor); }
    /// Lets the dirt show again.
    void ResetDirt() { sim->dirtMaterial->SetFloat(FloatProperty::_Transtion1, 0); }

    /// Shows the instruction panel and the ray, and ends when the user has paged through it. Each
    /// click chimes, unless `silent`.
    Task ReadInstructionPanel(bool silent = false);
    void CloseInstructionPanel();
};

}  // namespace varnel
