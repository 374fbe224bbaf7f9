#pragma once

#include <vector>

#include "engine/interaction/object_highlighter.h"
#include "runtime/audio/clip.h"
#include "runtime/scene/data_asset.h"
#include "runtime/toolkit/snap_zone.h"

namespace varnel {

/// The clips of module 10, the quench ring of the Standard layout. No step plays them.
class Module10_Sound : public DataAsset {
public:
    FIELD(Clip, Standard_Quench_Ring_VO1);
    FIELD(Clip, Standard_Quench_Ring_VO2);
    FIELD(Clip, Standard_Quench_Ring_VO3);
    FIELD(Clip, Standard_Quench_Ring_VO4);
    FIELD(Clip, Standard_Quench_Ring_VO5);
    FIELD(Clip, Standard_Quench_Ring_VO6);
    FIELD(Clip, Standard_Quench_Ring_VO7);
    FIELD(Clip, Standard_Quench_Ring_VO8);
    FIELD(Clip, Standard_Quench_Ring_VO9);
    FIELD(Clip, Standard_Quench_Ring_VO10);
    FIELD(Clip, Standard_Quench_Ring_VO11);
    FIELD(Clip, Standard_Quench_Ring_VO12);
    FIELD(Clip, Standard_Quench_Ring_VO13);
    FIELD(Clip, Standard_Quench_Ring_VO14);
    FIELD(Clip, Standard_Quench_Ring_VO15);
    FIELD(Clip, Standard_Quench_Ring_VO16);
    FIELD(Clip, Standard_Quench_Ring_VO17);
    FIELD(Clip, Standard_Quench_Ring_VO18);
    FIELD(Clip, Standard_Quench_Ring_VO19);
    FIELD(Clip, Standard_Quench_Ring_VO20);
    FIELD(Clip, Standard_Quench_Ring_VO21);
};

/// What the steps of module 10 work with. Each part that the trainee places comes with its zone and
/// the mark of its seat.
struct Module10References : virtual Configurable {
    FIELD(Ref<Module10_Sound>, soundDataM10);
    FIELD(Ref<Object>, M10InitialSpawn);
    FIELD(Ref<Object>, M10QuenchRingLR);
    FIELD(Ref<Object>, M10QuenchRingMiddle);
    FIELD(Ref<Object>, M10QuenchRingClean);

    // The support legs.
    FIELD(Ref<Interactable>, M10SupportLegInteractableLeft);
    FIELD(Ref<SnapZone>, M10SupportLegSnapzoneLeft);
    FIELD(Ref<ObjectHighlighter>, M10SupportLegHighlighterLeft);
    FIELD(Ref<Interactable>, M10SupportLegInteractableRight);
    FIELD(Ref<SnapZone>, M10SupportLegSnapzoneRight);
    FIELD(Ref<ObjectHighlighter>, M10SupportLegHighlighterRight);
    FIELD(Ref<Object>, M10SplitKeys);

    // The ring's segments.
    FIELD(Ref<Interactable>, M10QuenchRingInteractableLeft);
    FIELD(Ref<SnapZone>, M10QuenchRingSnapzoneLeft);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingHighlighterLeft);
    FIELD(Ref<Interactable>, M10QuenchRingInteractableMiddle);
    FIELD(Ref<SnapZone>, M10QuenchRingSnapzoneMiddle);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingHighlighterMiddle);
    FIELD(Ref<Interactable>, M10QuenchRingInteractableRight);
    FIELD(Ref<SnapZone>, M10QuenchRingSnapzoneRight);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingHighlighterRight);

    // The joined ring, which the segments are children of.
    FIELD(Ref<Interactable>, M10QuenchRingParentInteractable);
    FIELD(Ref<SnapZone>, M10QuenchRingParentSnapzone);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingParentHighlighterLeft);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingParentHighlighterMiddle);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingParentHighlighterRight);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingParentObjHighlighterLeft);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingParentObjHighlighterMiddle);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingParentObjHighlighterRight);
    /// Carries the joined ring's box colliders.
    FIELD(Ref<Object>, parentQuenchRingObject);
    FIELD(Ref<Object>, M10QuenchGaskets);

    // The U-bolts.
    FIELD(Ref<Interactable>, M10UboltInteractableLeft);
    FIELD(Ref<SnapZone>, M10UboltSnapzoneLeft);
    FIELD(Ref<ObjectHighlighter>, M10UboltHighlighterLeft);
    FIELD(Ref<Interactable>, M10UboltInteractableRight);
    FIELD(Ref<SnapZone>, M10UboltSnapzoneRight);
    FIELD(Ref<ObjectHighlighter>, M10UboltHighlighterRight);

    /// The stains that fade under the cloth.
    FIELD(std::vector<Ref<Object>>, M10Dirt);
};

}  // namespace varnel
