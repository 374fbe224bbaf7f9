#pragma once

#include "engine/reactor_step.h"

namespace varnel {

/// What the steps of module 7, the KX tray of the Standard layout, have in common.
class Module7Step : public ReactorStep {
protected:
    const Module7_Sound& clips() const { return *sim->sounddataM7; }

    ModuleStyle Style() const override { return SharedEffectsStyle(); }

    void GoTo(const Ref<Object>& anchor) { TeleportSwitched(sim->instantTeleporter, *anchor); }

    /// Brings in a pair of parts and ends when both are in. The instruction goes on repeating.
    Task PlacePair(const Clip& instruction, Objects parts, SnapSlots slots);
    /// Shows a part that has just begun to grow in, then its seat, and lowers it to `height`.
    Task ShowAndLower(Ref<Object> part, Ref<ObjectHighlighter> seat, float height);
    /// Ends the running internal step with a word on what has been done.
    Task Conclude(const Clip& clip);
};

}  // namespace varnel
