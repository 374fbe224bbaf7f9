#pragma once

#include "engine/reactor_step.h"

namespace varnel {

/// What the modules of the bottom basket and the KX tray have in common. Their parts come into view
/// by blend shapes, and they listen to the mirroring components, so that what one participant of a
/// session does counts on every copy.
class BasketTrayStep : public ReactorStep {
protected:
    const VarnelReactor_Sounds& clips() const { return *sim->sounds; }

    ModuleStyle Style() const override {
        return {.chime = &clips().BB_Chime,
                .spawn = {&clips().PopSFX, ModuleStyle::Voice},
                .placement = {&clips().SnappedSFX}};
    }

    /// `to` is an anchor, or a position where the user keeps their heading.
    template <class Destination>
    void Teleporter(const Destination& to) {
        TeleportSwitched(sim->teleporter, to);
    }

    void Blend(const Ref<MeshRenderer>& mesh, int index) { sim->bs->StartBlend(mesh, index); }
    /// Also pulses what has been shown below the highlighter since it last looked.
    static void InitAndPulse(const Ref<ObjectHighlighter>& glow);

    /// Unlocks a tool and ends when anybody takes it, with a chime and the end of its pulse. Tools
    /// are locked until then, since a grab that comes before the step listens would be lost.
    Task Taken(Ref<InteractableEventSync> tool, Ref<ObjectHighlighter> glow);
    Task ClothTaken() { return Taken(sim->cloth, sim->Cloth); }
    void LayClothAt(vec3 position);
    /// Shows the progress bar, empty.
    void ShowProgress();
    /// Takes the cloth out of the hand after a second, and hides it after another.
    Task PutClothAway();
};

}  // namespace varnel
