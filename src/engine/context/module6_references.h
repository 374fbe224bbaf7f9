/*
 * Groups the clips of the module with the references that its steps need, without any behaviour of
 * its own. Six parts are placed by hand, the outer and inner panels and two split keys, and each
 * has an `Interactable`, its zone and two highlighters in that order. Parts that are placed
 * automatically are plain objects, lit through lists of source and target highlighters. Those
 * lists are matched by position and not by type, so the order in which they are filled matters as
 * much as their contents. There are two clean-ups, and the second has its own set of fields.
 */
#pragma once

#include <vector>

#include "engine/interaction/object_highlighter.h"
#include "runtime/audio/clip.h"
#include "runtime/scene/data_asset.h"
#include "runtime/toolkit/snap_zone.h"

namespace varnel {

/// The clips of module 6, the catalyst support grid (CSG) of the Bathtub layout.
class Module6_Sound : public DataAsset {
public:
    // The numbers run from 1 to 31 without extra clips between them, so here the number of a clip
    // is also its position among the fields.
    FIELD(Clip, Bathtub_CSG_VO1);
    FIELD(Clip, Bathtub_CSG_VO2);
    FIELD(Clip, Bathtub_CSG_VO3);
    FIELD(Clip, Bathtub_CSG_VO4);
    FIELD(Clip, Bathtub_CSG_VO5);
    FIELD(Clip, Bathtub_CSG_VO6);
    FIELD(Clip, Bathtub_CSG_VO7);
    FIELD(Clip, Bathtub_CSG_VO8);
    FIELD(Clip, Bathtub_CSG_VO9);
    FIELD(Clip, Bathtub_CSG_VO10);
    FIELD(Clip, Bathtub_CSG_VO11);
    FIELD(Clip, Bathtub_CSG_VO12);
    FIELD(Clip, Bathtub_CSG_VO13);
    FIELD(Clip, Bathtub_CSG_VO14);
    FIELD(Clip, Bathtub_CSG_VO15);
    FIELD(Clip, Bathtub_CSG_VO16);
    FIELD(Clip, Bathtub_CSG_VO17);
    FIELD(Clip, Bathtub_CSG_VO18);
    FIELD(Clip, Bathtub_CSG_VO19);
    FIELD(Clip, Bathtub_CSG_VO20);
    FIELD(Clip, Bathtub_CSG_VO21);
    FIELD(Clip, Bathtub_CSG_VO22);
    FIELD(Clip, Bathtub_CSG_VO23);
    FIELD(Clip, Bathtub_CSG_VO24);
    FIELD(Clip, Bathtub_CSG_VO25);
    FIELD(Clip, Bathtub_CSG_VO26);
    FIELD(Clip, Bathtub_CSG_VO27);
    FIELD(Clip, Bathtub_CSG_VO28);
    FIELD(Clip, Bathtub_CSG_VO29);
    FIELD(Clip, Bathtub_CSG_VO30);
    FIELD(Clip, Bathtub_CSG_VO31);
};

/// What the steps of module 6 work with.
struct Module6References : virtual Configurable {
    // The asset is held by reference, and the clips are not copied into the struct as fields.
    // Adding a clip therefore changes the asset and leaves the struct alone.
    FIELD(Ref<Module6_Sound>, soundDataM6);
    FIELD(Ref<Object>, onCSGPanelLadder);
    FIELD(Ref<Object>, onCSGPanelOuterPlacementView);
    FIELD(Ref<Object>, M6LookatThermocouple);
    // This and `onCSGPanelOuterPlacementView` are two different references that differ by the end
    // of the name. Both are of type `Object`, so the compiler accepts either.
    FIELD(Ref<Object>, onCSGPanelOuter);
    FIELD(Ref<Object>, M6WatchGaskets);
    FIELD(Ref<Object>, onCSGPanelThermoCouple);

    // The outer panels.
    FIELD(Ref<Interactable>, outerCSGPanelLeft);
    FIELD(Ref<SnapZone>, outerCSGPanelLeftSnapzone);
    FIELD(Ref<ObjectHighlighter>, outerCSGPanelLeftObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerCSGPanelLeftHighlighter);
    FIELD(Ref<Interactable>, outerCSGPanelRight);
    FIELD(Ref<SnapZone>, outerCSGPanelRightSnapZone);
    FIELD(Ref<ObjectHighlighter>, outerCSGPanelRightObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerCSGPanelRightHighlighter);
    FIELD(Ref<Object>, autoPlacedOuterCSGPanels);
    // The outer panels that are placed automatically can be reached through this list as well as
    // through the object above. The inner ones have no such list, so code that is shared between
    // the two has to manage without it.
    FIELD(std::vector<Ref<Object>>, AutoPlacedOuterCSGPanelObjects);
    // Source and target are two lists with independent lengths. Code that walks both with one
    // index has to stay below the shorter length.
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoCSGOuterSourceHighlight);
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoCSGOuterTargetHighlight);
    FIELD(Ref<ObjectHighlighter>, M6ThermocouplePassageHighlighter);

    // The inner panels, and the clearances that they leave.
    FIELD(Ref<Interactable>, innerCSGPanelLeft);
    FIELD(Ref<SnapZone>, innerCSGPanelLeftSnapzone);
    FIELD(Ref<ObjectHighlighter>, innerCSGPanelLeftObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerCSGPanelLeftHighlighter);
    FIELD(Ref<Interactable>, innerCSGPanelRight);
    FIELD(Ref<SnapZone>, innerCSGPanelRightSnapZone);
    FIELD(Ref<ObjectHighlighter>, innerCSGPanelRightObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerCSGPanelRightHighlighter);
    FIELD(Ref<Object>, autoPlacedInnerCSGPanels);
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoCSGInnerSourceHighlight);
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoCSGInnerTargetHighlight);
    // These three highlighters have no part or zone beside them. They mark clearances, so there is
    // nothing to pick up or to snap.
    FIELD(Ref<ObjectHighlighter>, M6ReactorWallClearanceHighlighter);
    FIELD(Ref<ObjectHighlighter>, M6CSGClearanceHighlighter);
    FIELD(Ref<ObjectHighlighter>, M6ManwayClearanceHighlighter);

    // The rope gaskets: a highlighter for each piece in this order, and a mark for each pair.
    FIELD(Ref<Object>, RopeGasketsReactorWall1);
    FIELD(Ref<Object>, RopeGasketsReactorWall2);
    FIELD(Ref<Object>, RopeGasketsMiddle1);
    FIELD(Ref<Object>, RopeGasketsMiddle2);
    FIELD(Ref<Object>, RopeGasketsManway1);
    FIELD(Ref<Object>, RopeGasketsManway2);
    FIELD(Ref<Object>, RopeGasketsCSG1);
    FIELD(Ref<Object>, RopeGasketsCSG2);
    // There are eight pieces and four pairs, so with both lists in the order above piece i,
    // counted from zero, belongs to mark i / 2. `RopeGasketsManway1` is piece 4 and has mark 2,
    // and `RopeGasketsCSG2` is piece 7 and has mark 3. Using i for both lists would run past the
    // end of the marks at piece 4.
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoGasketsSourceHighlight);
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoGasketsTargetHighlight);

    // The thermocouple passage.
    FIELD(Ref<Collider>, InnerCSGPanelLeftCollider);
    // The wooden panels and the block are plain objects without a zone or a highlighter of their
    // own here, so a step can't treat them like the split keys below.
    FIELD(Ref<Object>, WoodenPanel1);
    FIELD(Ref<Object>, WoodenPanel2);
    FIELD(Ref<Object>, ThermocouplePassageBlock);
    FIELD(Ref<Object>, ThermocoupleCPanle1);
    FIELD(Ref<Object>, ThermocoupleCPanle2);
    // The nuts and the bolts are lists of objects, not of highlighters. Their lengths are
    // independent, so a nut can't be assumed for every bolt.
    FIELD(std::vector<Ref<Object>>, ThermocoupleNuts);
    FIELD(std::vector<Ref<Object>>, ThermocoupleBolts);
    FIELD(Ref<Interactable>, SplitKey1Interactable);
    FIELD(Ref<SnapZone>, SplitKey1Snapzone);
    FIELD(Ref<ObjectHighlighter>, SplitKey1ObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, SplitKey1Highlighter);
    FIELD(Ref<Interactable>, SplitKey2Interactable);
    FIELD(Ref<SnapZone>, SplitKey2Snapzone);
    FIELD(Ref<ObjectHighlighter>, SplitKey2ObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, SplitKey2Highlighter);
    // These keys are objects in a list, separate from the two that the trainee places. Handling
    // the list leaves `SplitKey1Interactable` and `SplitKey2Interactable` untouched.
    FIELD(std::vector<Ref<Object>>, ThermocoupleSplitKeySet);

    // The two clean-ups. The first uses the cloth and the cleaner that all modules have.
    FIELD(std::vector<Ref<ObjectHighlighter>>, M6DirtHighligters);
    // The two lists are kept apart because each clean-up has its own cloth. Putting the entries of
    // both into one would mix the progress of the first with that of the second.
    FIELD(std::vector<Ref<ObjectHighlighter>>, M6DirtHighligters2);
    // This field and the three after it serve the second clean-up. A step that takes one of them
    // from the common set instead would act on the first clean-up's parts.
    FIELD(Ref<Interactable>, cleaningCloth2);
    FIELD(Ref<Object>, progressCircle2);
    FIELD(Ref<Object>, dirtHandler2);
    FIELD(Ref<Material>, dirtMaterial2);
};

}  // namespace varnel
