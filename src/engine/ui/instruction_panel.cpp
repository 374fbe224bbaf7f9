/*
 * Moves an index through the texts on each click and reports it through events that the derived
 * class hands in. Those events are static, so all panels of one class share them.
 */
#include "engine/ui/instruction_panel.h"

namespace varnel {

REGISTER_TYPE(UI_Handler_Module3);
REGISTER_TYPE(UI_Handler_Common);

void InstructionPanel::Validate() {
    // `OnCreate` reads page 0, so an empty list is refused here.
    if (instructions.empty()) throw Error("page 0 is out of range: the panel has no instructions");
}

void InstructionPanel::OnCreate() {
    PreviousButton->SetActive(false);
    currentInstIdx = 0;
    instText->text = instructions.at(0);
}

void InstructionPanel::OnNextButtonClicked() {
    PreviousButton->SetActive(true);
    // With three pages the index goes 0, 1, 2, then 3, which raises completion and leaves the last
    // text showing.
    if (++currentInstIdx < std::ssize(instructions)) {
        log::Info("UINext Fired");
        instText->text = instructions[currentInstIdx];
        next_(currentInstIdx);
    } else {
        log::Info("UIComplete Fired");
        complete_(currentInstIdx);
    }
}

void InstructionPanel::OnPreviousButtonClicked() {
    if (currentInstIdx == 0) return;
    // Each completion has moved the index one further past the pages.
    currentInstIdx = std::min<int>(currentInstIdx, std::ssize(instructions)) - 1;
    if (currentInstIdx == 0) PreviousButton->SetActive(false);
    log::Info("UIPrevious Fired");
    instText->text = instructions[currentInstIdx];
    previous_(currentInstIdx);
}

}  // namespace varnel
