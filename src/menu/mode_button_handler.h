#pragma once

#include "menu/ui_functions.h"
#include "runtime/ui/image.h"

namespace varnel {

/// The strip of tabs: 0 is Solo, 1 Multiplayer and 2 Profile.
class MainMenuModeButtonHandler : public Component {
public:
    FIELD(Ref<Image>, Solo);
    FIELD(Ref<Image>, Multi);
    FIELD(Ref<Image>, Profile);
    FIELD(Color, activeSolo, 1.0F);
    FIELD(Color, activeMulti, 1.0F);
    FIELD(Color, activeProfile, 1.0F);

    void OnUIButtonClicked(int index);
    SCENE_ACTION(OnUIButtonClicked);
    /// Only shows a tab as the chosen one.
    void Highlight(int index);

protected:
    void OnCreate() override;

private:
    Color passiveSolo{1};
    Color passiveMulti{1};
    Color passiveProfile{1};
    Ref<MainMenu::UIFunctions> uiFunctions;
};

}  // namespace varnel
