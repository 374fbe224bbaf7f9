#pragma once

#include "engine/ui/vr_button.h"

namespace varnel {

/// Turns the `MyVRButton`s below it into one event with the button's position, and drops clicks
/// that follow another too closely.
class InGameUI : public Component {
public:
    FIELD(Event<int>, OnButtonClick);
    /// In seconds.
    FIELD(float, multiSelectDisallowTimer, 1.0F);

protected:
    void OnCreate() override;

private:
    Task Click(int position);

    bool buttonLock = false;
};

}  // namespace varnel
