#pragma once

#include "engine/ui/pointer_checklist.h"

namespace varnel {

/// The two checks of the beams below the tray, as a panel that the ray pages.
class Module3_UI_Handler : public PointerChecklist {
public:
    /// With the number of pages turned.
    static inline UIEvent UI_Next;

    Module3_UI_Handler();
};

}  // namespace varnel
