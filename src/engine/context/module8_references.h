/*
 * Holds what module 8 needs from its scene: a bank of clips, and a struct of references that its
 * steps read. The bank is an asset of its own, reached through `soundDataM8`. The struct is one of
 * the bases of `VarnelReactor_Sim`, so its fields become fields of that context beside those of
 * the other modules. It has no methods and keeps no order of calls; the steps do the work on what
 * is referenced here.
 */
#pragma once

#include <vector>

#include "engine/interaction/object_highlighter.h"
#include "runtime/audio/clip.h"
#include "runtime/scene/data_asset.h"
#include "runtime/toolkit/snap_zone.h"

namespace varnel {

/// The clips of module 8, the RV tray of the Standard layout. No step plays them.
class Module8_Sound : public DataAsset {
public:
    // The number is part of the field's name and not an index, so a clip is reached by its full
    // name, and a nineteenth would need a field of its own.
    FIELD(Clip, Standard_RV_Tray_VO1);
    FIELD(Clip, Standard_RV_Tray_VO2);
    FIELD(Clip, Standard_RV_Tray_VO3);
    FIELD(Clip, Standard_RV_Tray_VO4);
    FIELD(Clip, Standard_RV_Tray_VO5);
    FIELD(Clip, Standard_RV_Tray_VO6);
    FIELD(Clip, Standard_RV_Tray_VO7);
    FIELD(Clip, Standard_RV_Tray_VO8);
    FIELD(Clip, Standard_RV_Tray_VO9);
    FIELD(Clip, Standard_RV_Tray_VO10);
    FIELD(Clip, Standard_RV_Tray_VO11);
    FIELD(Clip, Standard_RV_Tray_VO12);
    FIELD(Clip, Standard_RV_Tray_VO13);
    FIELD(Clip, Standard_RV_Tray_VO14);
    FIELD(Clip, Standard_RV_Tray_VO15);
    FIELD(Clip, Standard_RV_Tray_VO16);
    FIELD(Clip, Standard_RV_Tray_VO17);
    FIELD(Clip, Standard_RV_Tray_VO18);
};

/// What the steps of module 8 work with. Each part that the trainee places comes with its zone and
/// the mark of its seat.
struct Module8References : virtual Configurable {
    // The M8 in the name keeps it apart from `soundDataM9`: both end up in one context, where two
    // bases with a field of the same name would make plain access ambiguous.
    FIELD(Ref<Module8_Sound>, soundDataM8);
    FIELD(Ref<Object>, forAcrossRVpanels);
    FIELD(Ref<Object>, forParallelRVpanels);
    FIELD(Ref<Object>, forAcrossRVSplitkeys);

    // The tray panels.
    FIELD(Ref<Interactable>, M8OuterRVPanel1Interactable);
    // Zone names are not uniform: of the six panel zones only that of outer panel 2 ends in
    // `Snapzone`, the others in `Sanpzone`. Write each as it stands.
    FIELD(Ref<SnapZone>, M8OuterRVPanel1Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8OuterRVPanel1Highlighter);
    FIELD(Ref<Interactable>, M8OuterRVPanel2Interactable);
    FIELD(Ref<SnapZone>, M8OuterRVPanel2Snapzone);
    FIELD(Ref<ObjectHighlighter>, M8OuterRVPanel2Highlighter);
    FIELD(Ref<Interactable>, M8MiddleRVPanel1Interactable);
    FIELD(Ref<SnapZone>, M8MiddleRVPanel1Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8MiddleRVPanel1Highlighter);
    FIELD(Ref<Interactable>, M8MiddleRVPanel2Interactable);
    FIELD(Ref<SnapZone>, M8MiddleRVPanel2Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8MiddleRVPanel2Highlighter);
    FIELD(Ref<Interactable>, M8ManwayRVPanel1Interactable);
    FIELD(Ref<SnapZone>, M8ManwayRVPanel1Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8ManwayRVPanel1Highlighter);
    FIELD(Ref<Interactable>, M8ManwayRVPanel2Interactable);
    FIELD(Ref<SnapZone>, M8ManwayRVPanel2Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8ManwayRVPanel2Highlighter);

    // The split keys.
    FIELD(std::vector<Ref<Collider>>, M8DisableColliders);
    FIELD(Ref<Interactable>, M8SplitKey1Interactable);
    FIELD(Ref<SnapZone>, M8SplitKey1Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8SplitKey1Highlighter);
    FIELD(Ref<Interactable>, M8SplitKey2Interactable);
    FIELD(Ref<SnapZone>, M8SplitKey2Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8SplitKey2Highlighter);
    // Unlike the two keys above, these four are plain objects without an interactable, a zone or a
    // highlighter beside them.
    FIELD(Ref<Object>, AutoPlaceSplitkeyLeft);
    FIELD(Ref<Object>, AutoPlaceSplitkeyRight);
    FIELD(Ref<Object>, AutoPlaceSplitkeyForward);
    FIELD(Ref<Object>, AutoPlaceSplitkeyBackward);

    FIELD(std::vector<Ref<Object>>, M8Dirt);
};

}  // namespace varnel
