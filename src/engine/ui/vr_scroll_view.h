#pragma once

#include "engine/ui/vr_button.h"
#include "runtime/ui/scroll_area.h"

namespace varnel {

/// Scrolls the list below it with four touch buttons.
class VRScrollView : public Component {
public:
    FIELD(Ref<Object>, Content);
    /// In rows a press.
    FIELD(float, scrollSensitivity, 1.0F);
    /// To the top, and to the bottom.
    FIELD(Ref<VRButton>, minScrollButton);
    FIELD(Ref<VRButton>, maxScrollButton);
    FIELD(Ref<VRButton>, scrollUpButton);
    FIELD(Ref<VRButton>, scrollDownButton);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Scroll(float direction);

    Ref<ScrollArea> scrollRect;
};

}  // namespace varnel
