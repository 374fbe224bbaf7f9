/*
 * Holds the parts of the user's menu: texts and progress for the current step, folding into an
 * icon, the closing line and the exit. They keep separate state; the closing line waits for the
 * manager's `RunDone`, while the others act when called.
 */
#include "engine/ui/persistent_menu_handler.h"

#include "platform/platform.h"
#include "runtime/scene/motions.h"

namespace varnel {
namespace {

constexpr float kFoldTime = 1;

}  // namespace

REGISTER_TYPE(ModulePanelHandler);
REGISTER_TYPE(PersistentMenuHandler);
REGISTER_TYPE(ExitMenu);
REGISTER_TYPE(DoneNotice);

void ModulePanelHandler::SetModule(const std::string& moduleName, const std::string& introduction) {
    ModuleName->text = moduleName;
    Introduction->text = introduction;
}

void ModulePanelHandler::SetStep(int stepNumber, const std::string& stepContent) {
    step_ = stepNumber;
    stepProgressBar->SetValue(static_cast<float>(stepNumber));
    StepNumber->text = StepNumberProgressBar->text = fmt::format("Step {}", stepNumber);
    StepContent->text = stepContent;
}

void PersistentMenuHandler::ToggleMenu() {
    // Both buttons are off during the movement, so a touch cannot reverse it halfway.
    _safetyGuidelinesIcon->SetEnabled(false);
    _minimizeButton->SetEnabled(false);
    _isActive = !_isActive;
    // Chosen after the flip: an opened menu gets its minimise button back, a folded one its icon.
    const Ref<MyVRButton> next = _isActive ? _minimizeButton : _safetyGuidelinesIcon;
    // The other button waits until it stands still, or the same touch would fold the menu back.
    Tween(*this, ScaleTo(object(), vec3(_isActive ? 1 : 0), kFoldTime))
        .Join(ScaleTo(_safetyGuidelinesIcon, vec3(_isActive ? 0 : 1), kFoldTime))
        .OnComplete([next] { next->SetEnabled(true); });
}

void DoneNotice::OnStart() {
    if (!run) return;
    run->RunDone.Add(this, [this] {
        // The covered object goes as the line appears, so the two are not shown together.
        if (covers) covers->SetActive(false);
        line->SetActive(true);
    });
}

void ExitMenu::OnExitRequested() {
    if (Platform::Instance) Platform::Instance->BackToMainMenu();
}

}  // namespace varnel
