#pragma once

#include <string>

#include "modules/basket_tray/basket_tray_step.h"

namespace varnel {

/// A whole module in one step, in which the user confirms each part by selecting it with the ray.
/// It listens for one tag at a time, so pointing at an earlier part changes nothing.
class PointerStep : public BasketTrayStep {
protected:
    /// Switches the ray on until something with this tag is selected. The pulses of `untilAny` end
    /// at the first selection, whether that is the right one or not.
    Task Selection(std::string tag, Objects untilAny = {});
    /// The same, for a ray that is switched on elsewhere: it ends with the ray off.
    Task Chosen(std::string tag, Objects untilAny = {});
    /// Ends these pulses when the right thing is selected, and chimes.
    Task Confirmation(std::string tag, Objects glows);
    /// What follows a cleaner's end: a chime, and the bar and the cloth go.
    Task EndCleaning();
};

}  // namespace varnel
