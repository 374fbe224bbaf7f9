#pragma once

#include "runtime/ui/selectable.h"

namespace varnel {

/// A button of a panel.
class Button : public Listed<Button, Selectable> {
public:
    FIELD(Event<>, onClick);
    /// The colour while it is pressed; without one, it darkens.
    FIELD(std::optional<Color>, pressedColor);

protected:
    void Click() override { onClick(); }
    void ShowState() override;

private:
    std::optional<Color> normalColor_;
};

}  // namespace varnel
