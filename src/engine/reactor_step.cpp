/*
 * Shows the instruction panel with the ray switched on, waits for its completion event, and undoes
 * both on closing.
 */
#include "engine/reactor_step.h"

#include "engine/ui/instruction_panel.h"

namespace varnel {

Task ReactorStep::ReadInstructionPanel(bool silent) {
    Show(sim->UIPanelM3);
    sim->raycastAction->Receive(true);
    const auto click = [this, silent] {
        if (!silent) Chime();
    };
    const Subscription next = UI_Handler_Module3::UI_Next.Add(this, click);
    const Subscription previous = UI_Handler_Module3::UI_Previous.Add(this, click);
    co_await UI_Handler_Module3::UI_Complete;
    // Page chimes end with this reading; the finishing chime is played directly below.
    previous.Remove();
    next.Remove();
    click();
}

void ReactorStep::CloseInstructionPanel() {
    sim->raycastAction->Receive(false);
    Hide(sim->UIPanelM3);
}

}  // namespace varnel
