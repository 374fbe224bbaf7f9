/*
 * Holds what module 9 needs from its scene, in the same form as module 8: a bank of clips, and a
 * struct of references that becomes a base of `VarnelReactor_Sim`. A part placed by hand takes
 * three fields, its interactable, its zone and its highlighter. A part that is put in place
 * without the trainee takes a single object, or a list of them. The struct only carries these
 * references; the steps decide when each is used.
 */
#pragma once

#include <vector>

#include "engine/interaction/object_highlighter.h"
#include "runtime/audio/clip.h"
#include "runtime/scene/data_asset.h"
#include "runtime/toolkit/snap_zone.h"

namespace varnel {

/// The clips of module 9, the quench tray of the Standard layout. No step plays them.
class Module9_Sound : public DataAsset {
public:
    // Forty-nine clips, numbered without a gap and each a field of its own, so no loop can run
    // over them by number.
    FIELD(Clip, Standard_Quench_Tray_VO1);
    FIELD(Clip, Standard_Quench_Tray_VO2);
    FIELD(Clip, Standard_Quench_Tray_VO3);
    FIELD(Clip, Standard_Quench_Tray_VO4);
    FIELD(Clip, Standard_Quench_Tray_VO5);
    FIELD(Clip, Standard_Quench_Tray_VO6);
    FIELD(Clip, Standard_Quench_Tray_VO7);
    FIELD(Clip, Standard_Quench_Tray_VO8);
    FIELD(Clip, Standard_Quench_Tray_VO9);
    FIELD(Clip, Standard_Quench_Tray_VO10);
    FIELD(Clip, Standard_Quench_Tray_VO11);
    FIELD(Clip, Standard_Quench_Tray_VO12);
    FIELD(Clip, Standard_Quench_Tray_VO13);
    FIELD(Clip, Standard_Quench_Tray_VO14);
    FIELD(Clip, Standard_Quench_Tray_VO15);
    FIELD(Clip, Standard_Quench_Tray_VO16);
    FIELD(Clip, Standard_Quench_Tray_VO17);
    FIELD(Clip, Standard_Quench_Tray_VO18);
    FIELD(Clip, Standard_Quench_Tray_VO19);
    FIELD(Clip, Standard_Quench_Tray_VO20);
    FIELD(Clip, Standard_Quench_Tray_VO21);
    FIELD(Clip, Standard_Quench_Tray_VO22);
    FIELD(Clip, Standard_Quench_Tray_VO23);
    FIELD(Clip, Standard_Quench_Tray_VO24);
    FIELD(Clip, Standard_Quench_Tray_VO25);
    FIELD(Clip, Standard_Quench_Tray_VO26);
    FIELD(Clip, Standard_Quench_Tray_VO27);
    FIELD(Clip, Standard_Quench_Tray_VO28);
    FIELD(Clip, Standard_Quench_Tray_VO29);
    FIELD(Clip, Standard_Quench_Tray_VO30);
    FIELD(Clip, Standard_Quench_Tray_VO31);
    FIELD(Clip, Standard_Quench_Tray_VO32);
    FIELD(Clip, Standard_Quench_Tray_VO33);
    FIELD(Clip, Standard_Quench_Tray_VO34);
    FIELD(Clip, Standard_Quench_Tray_VO35);
    FIELD(Clip, Standard_Quench_Tray_VO36);
    FIELD(Clip, Standard_Quench_Tray_VO37);
    FIELD(Clip, Standard_Quench_Tray_VO38);
    FIELD(Clip, Standard_Quench_Tray_VO39);
    FIELD(Clip, Standard_Quench_Tray_VO40);
    FIELD(Clip, Standard_Quench_Tray_VO41);
    FIELD(Clip, Standard_Quench_Tray_VO42);
    FIELD(Clip, Standard_Quench_Tray_VO43);
    FIELD(Clip, Standard_Quench_Tray_VO44);
    FIELD(Clip, Standard_Quench_Tray_VO45);
    FIELD(Clip, Standard_Quench_Tray_VO46);
    FIELD(Clip, Standard_Quench_Tray_VO47);
    FIELD(Clip, Standard_Quench_Tray_VO48);
    FIELD(Clip, Standard_Quench_Tray_VO49);
};

/// What the steps of module 9 work with. Each part that the trainee places comes with its zone and
/// the mark of its seat.
struct Module9References : virtual Configurable {
    // This is the bank declared above. The shared bank of the reactor contexts stays reachable
    // beside it as `sounds`.
    FIELD(Ref<Module9_Sound>, soundDataM9);
    FIELD(Ref<Object>, OnTopOfRVTray);
    FIELD(Ref<Object>, InteractionForTSleeveAndTpiece);
    FIELD(Ref<Object>, InteractionForLeftQuench);
    FIELD(Ref<Object>, InteractionForRightQuench);

    // The beams.
    FIELD(Ref<Interactable>, MainBeamLeftMod9);
    // The left zone is spelled with a small s, the right one with a capital:
    // `MainBeamLeftMod9snapzone`, but `MainBeamRightMod9Snapzone`.
    FIELD(Ref<SnapZone>, MainBeamLeftMod9snapzone);
    FIELD(Ref<ObjectHighlighter>, MainBeamLeftMod9Highlighter);
    FIELD(Ref<Interactable>, MainBeamRightMod9);
    FIELD(Ref<SnapZone>, MainBeamRightMod9Snapzone);
    FIELD(Ref<ObjectHighlighter>, MainBeamRightMod9Highlighter);
    FIELD(Ref<Interactable>, SecondaryBeamLeft);
    FIELD(Ref<SnapZone>, SecondaryBeamLeftSnapzone);
    FIELD(Ref<ObjectHighlighter>, SecondaryBeamLeftHighlighter);
    FIELD(Ref<Interactable>, SecondaryBeamRight);
    FIELD(Ref<SnapZone>, SecondaryBeamRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, SecondaryBeamRightHighlighter);
    // From here to the tape gasket the objects have no zone or highlighter. They are separate from
    // the left and right secondary beams above, which are placed by hand.
    FIELD(Ref<Object>, AutoPlacedSecondaryBeams);
    FIELD(Ref<Object>, AutoPlacedClosingPlatesMainBeam);
    FIELD(Ref<Object>, AutoPlacedClosingPlateSecondaryBeam);
    FIELD(Ref<Object>, AutoPlacedTapeGasket);

    // The thermal sleeve. The "nuts" go through its flanges, and the "bolts" close on their ends.
    FIELD(Ref<Interactable>, TermalSleeve);
    // The part and its zone are spelled `Termal`, the highlighter `Thermal`; the three belong
    // together all the same.
    FIELD(Ref<SnapZone>, TermalSleeveSnapzone);
    FIELD(Ref<ObjectHighlighter>, ThermalSleeveHighlighter);
    FIELD(Ref<Object>, AutoPlacedNuts1);
    FIELD(Ref<Object>, AutoPlacedNuts2);
    // Only this one of the four has a small p, `Autoplaced`, so the names cannot be built from a
    // number alone.
    FIELD(Ref<Object>, AutoplacedBolts1);
    FIELD(Ref<Object>, AutoPlacedBolts2);
    FIELD(Ref<Object>, AutoPlacedBolts3);
    FIELD(Ref<Object>, AutoPlacedBolts4);

    // The T-piece and its keys.
    FIELD(Ref<Interactable>, TPiece);
    FIELD(Ref<SnapZone>, TpieceSnapzone);
    FIELD(Ref<ObjectHighlighter>, TpieceHighlighter);
    // Each key of the T-piece has a full set of three fields, left and right, while
    // `AutoPlacedSKTpiece` below is one plain object for the keys that are not placed by hand.
    FIELD(Ref<Interactable>, SKLeftTPieceInteractable);
    FIELD(Ref<SnapZone>, SKLeftTieceSnapzone);
    FIELD(Ref<ObjectHighlighter>, SKLeftTpieceHighlighter);
    FIELD(Ref<Interactable>, SKRightTPieceInteractable);
    FIELD(Ref<SnapZone>, SKRightTpieceSnapzone);
    FIELD(Ref<ObjectHighlighter>, SKRightTpieceHighlighter);
    FIELD(Ref<Object>, AutoPlacedSKTpiece);

    // The panels and their keys.
    FIELD(Ref<Interactable>, OuterQuenchLeft);
    FIELD(Ref<SnapZone>, OuterQuenchLeftSnapzone);
    FIELD(Ref<ObjectHighlighter>, OuterQuench1Highlighter);
    FIELD(Ref<Interactable>, OuterQuenchRight);
    FIELD(Ref<SnapZone>, OuterQuenchRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, OuterQuench2Highlighter);
    // Two fields with nearly the same name: this one is a list, and the one with Mod9 at its end
    // is a single object. They are not interchangeable.
    FIELD(std::vector<Ref<Object>>, AutoPlacedQuenchPanel);
    FIELD(Ref<Object>, AutoPlacedQuenchPanelMod9);
    /// The slings of the panels that come down by themselves; each is taken off once they are down.
    FIELD(std::vector<Ref<Object>>, QuenchPanelSlings);
    // A single object beside the list of slings above, so code that runs over `QuenchPanelSlings`
    // does not reach it unless the scene also lists it there.
    FIELD(Ref<Object>, MiddlePanelSling);
    // This second pair of keys belongs to the panels and is independent of the T-piece's pair,
    // with its own zones and highlighters.
    FIELD(Ref<Interactable>, SKLeftForQuenchPanel);
    FIELD(Ref<SnapZone>, SKLeftQuenchPanelSnapzone);
    FIELD(Ref<ObjectHighlighter>, SKLeftQuenchPanelHighlighter);
    FIELD(Ref<Interactable>, SKRightForQuenchPanel);
    FIELD(Ref<SnapZone>, SKRightQuenchPanelSnapzone);
    FIELD(Ref<ObjectHighlighter>, SKRightQuenchPanelHighlighter);
    FIELD(Ref<Object>, AutoPlacedSKQuechPanel);
};

}  // namespace varnel
