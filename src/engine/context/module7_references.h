/*
 * Describes what the module's steps can reach, with the clips in an asset and the parts in a
 * struct that refers to it. Twelve parts are placed by hand, as six pairs of left and right, and
 * with four fields each they make up 48 of the struct's fields. Around them stand the parts that
 * are placed automatically, some as one object and some as a list. The struct keeps no state about
 * how far the work has come, and its virtual base lets it be joined with other groups around one
 * `Configurable`.
 */
#pragma once

#include <vector>

#include "engine/interaction/object_highlighter.h"
#include "runtime/audio/clip.h"
#include "runtime/scene/data_asset.h"
#include "runtime/toolkit/snap_zone.h"

namespace varnel {

/// The clips of module 7, the KX tray of the Standard layout.
class Module7_Sound : public DataAsset {
public:
    // The clips are numbered from 1 to 30 without gaps or extras, so the number and the position
    // among the fields agree.
    FIELD(Clip, Standard_KX_Tray_VO1);
    FIELD(Clip, Standard_KX_Tray_VO2);
    FIELD(Clip, Standard_KX_Tray_VO3);
    FIELD(Clip, Standard_KX_Tray_VO4);
    FIELD(Clip, Standard_KX_Tray_VO5);
    FIELD(Clip, Standard_KX_Tray_VO6);
    FIELD(Clip, Standard_KX_Tray_VO7);
    FIELD(Clip, Standard_KX_Tray_VO8);
    FIELD(Clip, Standard_KX_Tray_VO9);
    FIELD(Clip, Standard_KX_Tray_VO10);
    FIELD(Clip, Standard_KX_Tray_VO11);
    FIELD(Clip, Standard_KX_Tray_VO12);
    FIELD(Clip, Standard_KX_Tray_VO13);
    FIELD(Clip, Standard_KX_Tray_VO14);
    FIELD(Clip, Standard_KX_Tray_VO15);
    FIELD(Clip, Standard_KX_Tray_VO16);
    FIELD(Clip, Standard_KX_Tray_VO17);
    FIELD(Clip, Standard_KX_Tray_VO18);
    FIELD(Clip, Standard_KX_Tray_VO19);
    FIELD(Clip, Standard_KX_Tray_VO20);
    FIELD(Clip, Standard_KX_Tray_VO21);
    FIELD(Clip, Standard_KX_Tray_VO22);
    FIELD(Clip, Standard_KX_Tray_VO23);
    FIELD(Clip, Standard_KX_Tray_VO24);
    FIELD(Clip, Standard_KX_Tray_VO25);
    FIELD(Clip, Standard_KX_Tray_VO26);
    FIELD(Clip, Standard_KX_Tray_VO27);
    FIELD(Clip, Standard_KX_Tray_VO28);
    FIELD(Clip, Standard_KX_Tray_VO29);
    FIELD(Clip, Standard_KX_Tray_VO30);
};

/// What the steps of module 7 work with. Each part that the trainee places comes with its zone, its
/// own highlighter and the mark of its seat, in that order.
struct Module7References : virtual Configurable {
    // A step needs this reference for its clips and the other fields for its parts. The small `d`
    // in `data` is as in module 4, and the spelling of modules 5 and 6 does not compile here.
    FIELD(Ref<Module7_Sound>, sounddataM7);

    // The anchors, and the scaffold that they lie on.
    FIELD(Ref<Object>, ScaffoldingRestCSGPanel);
    FIELD(Ref<Object>, ToSeeGasketAndPanelInteraction);
    FIELD(Ref<Object>, KXPanelLeftCorner);
    FIELD(Ref<Object>, KXPanelRightCorner);
    FIELD(Ref<Object>, InstallaingSKForSupportingRing);
    FIELD(Ref<Object>, Scaffolding);
    FIELD(Ref<Object>, WoddenBoard1);
    FIELD(Ref<Object>, WoodenBoard2);

    // The main beams and what lies on them.
    FIELD(Ref<Interactable>, MainBeamLeft);
    FIELD(Ref<SnapZone>, MainBeamLeftSnapZone);
    // The names that end in `OH` are the highlighters of the parts themselves. They have the same
    // type as the marks of the seats, so exchanging the two would light the part where the place
    // was meant, and the compiler would not object.
    FIELD(Ref<ObjectHighlighter>, MainBeamLeftOH);
    FIELD(Ref<ObjectHighlighter>, MainBeamLeftHighlighter);
    FIELD(Ref<Interactable>, MainBeamRight);
    FIELD(Ref<SnapZone>, MainBeamRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, MainBeamRightOH);
    FIELD(Ref<ObjectHighlighter>, MainBeamRightHighlighter);
    FIELD(Ref<Object>, AutoPlacedClosingPlates);
    // This highlighter goes with parts that are placed automatically, so no `Interactable` or zone
    // stands beside it as it does for the beams.
    FIELD(Ref<ObjectHighlighter>, ClosingPlateMod7StaticHighlighter);
    FIELD(Ref<Object>, AutoPlacedTapegasket);
    FIELD(Ref<ObjectHighlighter>, PrecutgasketMod7Highlighter);

    // The panels and their gaskets.
    FIELD(Ref<Object>, ArrowMod7);
    FIELD(Ref<Object>, KXPanels);
    FIELD(Ref<Object>, AutoPlacedPreCutGasket);
    FIELD(Ref<Interactable>, LeftCornerKXPanel);
    FIELD(Ref<SnapZone>, LeftCornerKXPanelSnapzone);
    FIELD(Ref<ObjectHighlighter>, LeftCornerKXPanelOH);
    // The mark of the left corner is named by a number and not by its side. The left corner has 1
    // and the right corner has 3, and this struct has no mark with the number 2.
    FIELD(Ref<ObjectHighlighter>, CornerPanel1Highlighter);
    FIELD(Ref<Interactable>, RightCornerKXPanel);
    FIELD(Ref<SnapZone>, RightCornerKXPanelSnapzone);
    FIELD(Ref<ObjectHighlighter>, RightCornerKXPanelOH);
    FIELD(Ref<ObjectHighlighter>, CornerPanel3Highlighter);
    FIELD(Ref<Object>, AutoPLacedKXPanelsCorners);
    // These two have no part, zone or mark to go with them, unlike `LeftCornerKXPanelOH` and
    // `RightCornerKXPanelOH`. The `2` is what separates the names, so it is easily lost when a
    // line is copied.
    FIELD(Ref<ObjectHighlighter>, LeftCornerKXPanel2OH);
    FIELD(Ref<ObjectHighlighter>, RightCornerKXPanel2OH);
    FIELD(Ref<Object>, AutoPlacedKXPanels);
    // The slings are objects in a list and not children that are reached through `KXPanels`, so
    // hiding or showing them means a loop over the entries.
    FIELD(std::vector<Ref<Object>>, KXPanelSlings);
    FIELD(Ref<Object>, AutoplacedRopeGasket);
    FIELD(Ref<ObjectHighlighter>, RopeGasketStaticMod7Highlighter);

    // The wedge stays. Those placed automatically are the children of `WedgeStay`.
    FIELD(Ref<Interactable>, WedgeStayLeft);
    FIELD(Ref<SnapZone>, WedgeStayLeftSnapzone);
    FIELD(Ref<ObjectHighlighter>, WedgeStayLeftOH);
    FIELD(Ref<ObjectHighlighter>, LeftWedgeStayHighlighter);
    FIELD(Ref<Interactable>, WedgeStayRight);
    FIELD(Ref<SnapZone>, WedgeStayRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, WedgeSatyRightOH);
    FIELD(Ref<ObjectHighlighter>, RightWedgeStayHighlighter);
    // A step gets at the single stays through the children of this object. Adding or removing a
    // child changes what such a step handles without any change here, and an unrelated child would
    // be taken for a stay.
    FIELD(Ref<Object>, WedgeStay);

    // The split keys between the panels.
    FIELD(Ref<Interactable>, SPKXPanelsLeft);
    FIELD(Ref<SnapZone>, SPKXPanelLeftSnapZone);
    FIELD(Ref<ObjectHighlighter>, SKBtwKXPanelLeftOH);
    FIELD(Ref<ObjectHighlighter>, LeftSPKXPanelHighlighter);
    FIELD(Ref<Interactable>, SPKXPanelSRight);
    FIELD(Ref<SnapZone>, SPKXPanelRightSnapZone);
    FIELD(Ref<ObjectHighlighter>, SKBtwKXPanelRightOH);
    FIELD(Ref<ObjectHighlighter>, RightSPKXPanelHighlighter);
    // Unlike the wedge stays, these keys are listed one by one. Their order is the order in which
    // a loop comes to them, so it matters if they are to appear one after another.
    FIELD(std::vector<Ref<Object>>, AutoPlacedSplitkeysKXPanel);

    // The split keys on the main beams.
    FIELD(Ref<Interactable>, SPMainBeamLeft);
    FIELD(Ref<SnapZone>, SPMainBeamLeftSnapzone);
    FIELD(Ref<ObjectHighlighter>, SKBtwMainBeamLeftOH);
    FIELD(Ref<ObjectHighlighter>, LeftSPMainBeamHighlighter);
    FIELD(Ref<Interactable>, SPMainBeamRight);
    FIELD(Ref<SnapZone>, SPMainBeamRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, SKBtwMainBeamRightOH);
    FIELD(Ref<ObjectHighlighter>, RightSPMainBeamHighlighter);
    // This list is separate from the one for the panels, so a loop over one set of keys does not
    // touch the other.
    FIELD(std::vector<Ref<Object>>, AutoPlacedSplitkeyMainBeam);

    // The split keys under the support ring. Those placed automatically turn with their parent.
    FIELD(Ref<Interactable>, SPSupportRingLeft);
    FIELD(Ref<SnapZone>, SPSupportRingLeftSnapzone);
    FIELD(Ref<ObjectHighlighter>, SKBtwSupportRingLeftOH);
    FIELD(Ref<ObjectHighlighter>, LeftSPSupportrRingHighlighter);
    FIELD(Ref<Interactable>, SPSupportRingRight);
    FIELD(Ref<SnapZone>, SPSupportRingRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, SKBtwSupportRingRightOH);
    FIELD(Ref<ObjectHighlighter>, RightSPSupportRingHIghlighter);
    // These keys are held twice, singly in this list and together through `SplitkeySupportRing`.
    // The list serves to handle them one at a time, and the parent to turn them at once.
    FIELD(std::vector<Ref<Object>>, AutoPlacedSplitkeySupportRing);
    // Turning this parent carries its children with it. Turning the entries of the list as well
    // would add a second rotation to each key.
    FIELD(Ref<Object>, SplitkeySupportRing);

    // As with the other lists, nothing here sets a length. A step that compares a count of
    // finished entries with the size is done at once if the list is empty.
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtPanelM7);
};

}  // namespace varnel
