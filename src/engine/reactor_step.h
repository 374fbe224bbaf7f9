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

    /// For the modules whose spawn, blink and placement sounds are the shared ones, on the effects
    /// source.
    ModuleStyle SharedEffectsStyle() const {
        return {.chime = &sim->sounds->BB_Chime,
                .spawn = {&sim->sounds->Introduction_SE},
                .blink = {&sim->sounds->Blinking_SE},
                .placement = {&sim->sounds->PlaceMent_SE}};
    }

    /// Shows the instruction panel and the ray, and ends when the user has paged through it. Each
    /// click chimes, unless `silent`.
    Task ReadInstructionPanel(bool silent = false);
    void CloseInstructionPanel();
};

}  // namespace varnel
