/*
 * Holds the context of module 14 and its bank of clips. Unlike the modules inside the reactor,
 * this one has a context class of its own, derived directly from `ReactorContext`, and so does not
 * share its fields with other modules' groups. The rig, the instruction panel and the first set of
 * cleaning fields come from that base; what is declared here adds to them.
 */
#pragma once

#include <vector>

#include "engine/context/reactor_context.h"
#include "engine/interaction/object_highlighter.h"
#include "runtime/toolkit/snap_zone.h"

namespace varnel {

/// The clips of module 14, the top inlet device.
class Module14_Sound : public DataAsset {
public:
    FIELD(Clip, Top_Inlet_Device_VO1);
    FIELD(Clip, Top_Inlet_Device_VO2);
    FIELD(Clip, Top_Inlet_Device_VO3);
    FIELD(Clip, Top_Inlet_Device_VO4);
    FIELD(Clip, Top_Inlet_Device_VO5);
    FIELD(Clip, Top_Inlet_Device_VO6);
    FIELD(Clip, Top_Inlet_Device_VO7);
    FIELD(Clip, Top_Inlet_Device_VO8);
    FIELD(Clip, Top_Inlet_Device_VO9);
    FIELD(Clip, Top_Inlet_Device_VO10);
    FIELD(Clip, Top_Inlet_Device_VO11);
    FIELD(Clip, Top_Inlet_Device_VO12);
    FIELD(Clip, Top_Inlet_Device_VO13);
    FIELD(Clip, Top_Inlet_Device_VO14);
    FIELD(Clip, Top_Inlet_Device_VO15);
    FIELD(Clip, Top_Inlet_Device_VO16);
    FIELD(Clip, Top_Inlet_Device_VO17);
};

/// The context of module 14, which is trained on top of the reactor.
class VarnelReactor_Module14 : public ReactorContext {
public:
    // The module's own bank; the inherited `sounds` still gives the clips that all modules share.
    FIELD(Ref<Module14_Sound>, soundDataM14);
    FIELD(Ref<Object>, TopOfReactor);

    // Cleaning and measuring the nozzle.
    FIELD(Ref<ObjectHighlighter>, ClothHighlighter1);
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtHighligters1);
    FIELD(Ref<Object>, PointerArrow);
    FIELD(Ref<Object>, measureTape);
    FIELD(Ref<Object>, MeasureTape2);

    FIELD(Ref<Interactable>, InletDeviceInteractable);
    FIELD(Ref<SnapZone>, InletDeviceSanpzone);
    FIELD(Ref<ObjectHighlighter>, InletDeviceObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, InletDeviceHighlighter);

    // The rope gaskets, and the marks of their seats.
    FIELD(Ref<ObjectHighlighter>, GasketObjHighligter1);
    FIELD(Ref<ObjectHighlighter>, GasketObjHighligter2);
    FIELD(Ref<ObjectHighlighter>, GasketObjHighligter3);
    FIELD(Ref<ObjectHighlighter>, GasketHighligter1);
    FIELD(Ref<ObjectHighlighter>, GasketHighligter2);
    FIELD(Ref<ObjectHighlighter>, GasketHighligter3);

    // The second cleaning.
    FIELD(Ref<Interactable>, cleaningCloth2);
    FIELD(Ref<ObjectHighlighter>, ClothHighlighter2);
    FIELD(std::vector<Ref<Object>>, GasketDirtPlanes);
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtHighligters2);
    FIELD(Ref<Object>, dirtHandler2);
    FIELD(Ref<Object>, progressCircle2);
    FIELD(Ref<Material>, dirtMaterial2);
};

}  // namespace varnel
