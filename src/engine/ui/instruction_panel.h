#pragma once

#include <string>
#include <vector>

#include "runtime/ui/text.h"

namespace varnel {

/// Pages through a list of texts. Its events carry the page's index after the click.
class InstructionPanel : public Component {
public:
    using UIEvent = Event<int>;

    FIELD(std::vector<std::string>, instructions);
    FIELD(Ref<Object>, PreviousButton);
    FIELD(Ref<Text>, instText);

    /// On the last page it completes the panel; the index is then past the pages.
    void OnNextButtonClicked();
    void OnPreviousButtonClicked();
    SCENE_ACTION(OnNextButtonClicked);
    SCENE_ACTION(OnPreviousButtonClicked);

    void Validate() override;

    int currentInstIdx = 0;

protected:
    InstructionPanel(UIEvent& next, UIEvent& previous, UIEvent& complete)
        : next_(next), previous_(previous), complete_(complete) {}

    void OnCreate() override;

private:
    UIEvent& next_;
    UIEvent& previous_;
    UIEvent& complete_;
};

/// The panel that the modules' introductions wait for.
class UI_Handler_Module3 : public InstructionPanel {
public:
    static inline UIEvent UI_Next;
    static inline UIEvent UI_Previous;
    static inline UIEvent UI_Complete;

    UI_Handler_Module3() : InstructionPanel(UI_Next, UI_Previous, UI_Complete) {}
};

/// The same panel with events of its own, which no step hears.
class UI_Handler_Common : public InstructionPanel {
public:
    static inline UIEvent UI_Next;
    static inline UIEvent UI_Previous;
    static inline UIEvent UI_Complete;

    UI_Handler_Common() : InstructionPanel(UI_Next, UI_Previous, UI_Complete) {}
};

}  // namespace varnel
