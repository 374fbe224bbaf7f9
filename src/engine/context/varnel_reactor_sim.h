#pragma once

#include "engine/context/basket_references.h"
#include "engine/context/kx_tray_references.h"
#include "engine/context/module10_references.h"
#include "engine/context/module11_references.h"
#include "engine/context/module3_references.h"
#include "engine/context/module4_references.h"
#include "engine/context/module4_single_references.h"
#include "engine/context/module5_references.h"
#include "engine/context/module6_references.h"
#include "engine/context/module7_references.h"
#include "engine/context/module8_references.h"
#include "engine/context/module9_references.h"
#include "engine/context/reactor_context.h"
#include "engine/interaction/blend_shapes.h"

namespace varnel {

/// The context of the modules inside the reactor: what they share, and a group of references for
/// each. A simulation's template fills only those that its steps read.
class VarnelReactor_Sim :
    // One group a line, in the order of the modules.
    public BasketReferences,
    public KXTrayReferences,
    public Module3References,
    public Module4References,
    public Module4SingleReferences,
    public Module5References,
    public Module6References,
    public Module7References,
    public Module8References,
    public Module9References,
    public Module10References,
    public Module11References,
    public ReactorContext {
public:
    FIELD(Clip, Blink);
    FIELD(Clip, Spawn);
    FIELD(Clip, ItemPlacement);
    FIELD(Clip, Placement);

    FIELD(Ref<BlendShapes>, bs);
};

}  // namespace varnel
