#pragma once

#include <string>

#include "engine/step_manager.h"
#include "engine/ui/vr_button.h"
#include "runtime/ui/slider.h"

namespace varnel {

/// Shows which module and which step the user is in.
class ModulePanelHandler : public Component {
public:
    FIELD(Ref<Text>, ModuleName);
    FIELD(Ref<Text>, StepNumber);
    FIELD(Ref<Text>, Introduction);
    FIELD(Ref<Text>, StepContent);
    FIELD(Ref<Slider>, stepProgressBar);
    FIELD(Ref<Text>, StepNumberProgressBar);

    void SetModule(const std::string& moduleName, const std::string& introduction);
    void SetStep(int stepNumber, const std::string& stepContent);
    /// The number last given to `SetStep`, or -1 before.
    int step() const { return step_; }

private:
    int step_ = -1;
};

/// The menu that stays with the user throughout a module, and folds away into an icon.
class PersistentMenuHandler : public Component {
public:
    FIELD(Ref<MyVRButton>, _safetyGuidelinesIcon);
    FIELD(Ref<MyVRButton>, _minimizeButton);
    FIELD(Ref<Slider>, stepProgressBar);
    FIELD(Ref<ModulePanelHandler>, modulePanelHandler);

    void ToggleMenu();
    SCENE_ACTION(ToggleMenu);

protected:
    void OnEnable() override { _isActive = true; }
    void OnStart() override { stepProgressBar->SetValue(0); }

private:
    bool _isActive = false;
};

/// Shows the line of the menu's card that says the work is done and that Exit leads back to the
/// list, once the run is over or rests at its end. Without a run it stays hidden.
class DoneNotice : public Component {
public:
    FIELD(Ref<StepManager>, run);
    FIELD(Ref<Object>, line);
    /// What the line takes the place of, if anything: the card of the steps, when none are left.
    FIELD(Ref<Object>, covers);

protected:
    void OnStart() override;
};

/// The action of a training scene's exit button.
class ExitMenu : public Component {
public:
    /// Returns to the main menu; in a scene that was opened without one, it does nothing.
    void OnExitRequested();
    SCENE_ACTION(OnExitRequested);
};

}  // namespace varnel
