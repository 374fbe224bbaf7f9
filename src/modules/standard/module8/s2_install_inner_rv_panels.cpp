/*
 * Takes the trainee through two placings and a closing chime. Both placings go through Place,
 * which returns only when its pair of panels is in and the internal step is completed. The trainee
 * is moved once on entry and once more between the two pairs.
 */
#include "modules/standard/module8/module8_step.h"

namespace varnel {
namespace {

/// The trainee lays the two middle panels from the side, and then closes the manway.
class M8_S2_Install_inner_RV_Panels final : public Module8Step {
    INTERNAL_STEPS(MiddlePanel, ManwayPanel, EndStep)

    SnapSlots MiddlePanels() const {
        return {{sim->M8MiddleRVPanel1Sanpzone, sim->M8MiddleRVPanel1Highlighter},
                {sim->M8MiddleRVPanel2Sanpzone, sim->M8MiddleRVPanel2Highlighter}};
    }

    SnapSlots ManwayPanels() const {
        return {{sim->M8ManwayRVPanel1Sanpzone, sim->M8ManwayRVPanel1Highlighter},
                {sim->M8ManwayRVPanel2Sanpzone, sim->M8ManwayRVPanel2Highlighter}};
    }

    void OnEnter() override {
        Module8Step::OnEnter();
        Teleport(sim->forParallelRVpanels);
    }
};

Task M8_S2_Install_inner_RV_Panels::MiddlePanel() {
    Show({sim->M8MiddleRVPanel1Interactable, sim->M8MiddleRVPanel2Interactable});
    co_await Wait(1000);
    co_await Place(MiddlePanels());
}

Task M8_S2_Install_inner_RV_Panels::ManwayPanel() {
    co_await Wait(1000);
    // The move has a pause on both sides: one after the middle panels are done, and one before the
    // manway panels appear, so these are first shown when the trainee already stands in the new
    // place.
    Teleport(sim->forAcrossRVpanels);
    co_await Wait(1000);
    Show({sim->M8ManwayRVPanel1Interactable, sim->M8ManwayRVPanel2Interactable});
    co_await Place(ManwayPanels());
}

Task M8_S2_Install_inner_RV_Panels::EndStep() {
    co_await ChimeAndEnd();
}

}  // namespace

REGISTER_TYPE(M8_S2_Install_inner_RV_Panels);

}  // namespace varnel
