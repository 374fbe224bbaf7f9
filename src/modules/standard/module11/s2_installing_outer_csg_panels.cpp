#include "modules/standard/module11/module11_step.h"

namespace varnel {
namespace {

// Where each pair begins in the list of panels.
constexpr size_t kLaidByHand = 0;
constexpr size_t kLaidForThem = 2;

/// The trainee is offered two outer panels. The first one laid leads on, and the other can still be
/// laid afterwards.
class M11_S2_Installing_Outer_CSG_Panels final : public Module11Step {
    INTERNAL_STEPS(installing_outer_CSG_panels, outro)

    Objects Panels(size_t first) const {
        return {sim->csg_panels_intractables.at(first), sim->csg_panels_intractables.at(first + 1)};
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::installing_outer_CSG_panels)) StopEffectsLoop();
    }

    int snapped_panel_count = 0;
};

Task M11_S2_Installing_Outer_CSG_Panels::installing_outer_CSG_panels() {
    snapped_panel_count = 0;
    PopIn(Panels(kLaidByHand));
    for (const size_t i : {0, 1}) {
        // A panel that lies in its seat no longer glows, so that only the one still to be laid
        // asks for the trainee's hand.
        OpenForOnePart(sim->csg_panels_snapzones.at(i), [this](Object& panel) {
            panel.Get<ObjectHighlighter>().StopPulse();
            if (snapped_panel_count++ == 0) CompleteInternalStep();
        });
        Pulse(sim->csg_panels_snapzone_highlighters.at(i));
    }
    Pulse(Panels(kLaidByHand));
    LoopBlink();
    co_return;
}

Task M11_S2_Installing_Outer_CSG_Panels::outro() {
    audio().PlaySFXAudio(clips().autoplace_vo);
    co_await Wait(1000);
    PopIn(Panels(kLaidForThem));
    co_await Wait(Style().popInTime * 1000);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M11_S2_Installing_Outer_CSG_Panels);

}  // namespace varnel
