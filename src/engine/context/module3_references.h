#pragma once

#include <vector>

#include "engine/interaction/object_highlighter.h"
#include "runtime/audio/clip.h"
#include "runtime/scene/data_asset.h"
#include "runtime/toolkit/snap_zone.h"

namespace varnel {

/// The clips of module 3, the RV tray of the Bathtub layout.
class Module3_Sound : public DataAsset {
public:
    FIELD(Clip, introduction_sfx);
    FIELD(Clip, blinking_sfx);
    FIELD(Clip, chime_sfx);
    FIELD(Clip, autoplace_vo);
    FIELD(Clip, place_sfx);
    FIELD(Clip, Bathtub_RV_Tray_VO1);
    FIELD(Clip, Bathtub_RV_Tray_VO2);
    FIELD(Clip, Bathtub_RV_Tray_VO3);
    FIELD(Clip, Bathtub_RV_Tray_VO4);
    FIELD(Clip, Bathtub_RV_Tray_VO5);
    FIELD(Clip, Bathtub_RV_Tray_VO6);
    FIELD(Clip, Bathtub_RV_Tray_VO7);
    FIELD(Clip, Bathtub_RV_Tray_VO8);
    FIELD(Clip, Bathtub_RV_Tray_VO9);
    FIELD(Clip, Bathtub_RV_Tray_VO10);
    FIELD(Clip, Bathtub_RV_Tray_VO11);
    FIELD(Clip, Bathtub_RV_Tray_VO12);
    FIELD(Clip, Bathtub_RV_Tray_VO13);
    FIELD(Clip, Bathtub_RV_Tray_VO14);
    FIELD(Clip, Bathtub_RV_Tray_VO15);
    FIELD(Clip, Bathtub_RV_Tray_VO16);
    FIELD(Clip, Bathtub_RV_Tray_VO17);
    FIELD(Clip, Bathtub_RV_Tray_VO18);
    FIELD(Clip, Bathtub_RV_Tray_VO19);
};

/// What the steps of module 3 work with. Each part that the trainee places comes with its zone, its
/// own highlighter and the mark of its seat, in that order.
struct Module3References : virtual Configurable {
    FIELD(Ref<Module3_Sound>, soundDataM3);
    FIELD(Ref<Object>, onTopOfKXTray);

    // The tray panels.
    FIELD(Ref<Interactable>, outerKXPanelRight);
    FIELD(Ref<SnapZone>, outerKXPanelRightSnapZone);
    FIELD(Ref<ObjectHighlighter>, outerKXPanelRightHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerPanelRightHighlighter);
    FIELD(Ref<Interactable>, outerKXPanelLeft);
    FIELD(Ref<SnapZone>, outerKXPanelLeftSnapZone);
    FIELD(Ref<ObjectHighlighter>, outerKXPanelLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerPanelLeftHighlighter);
    FIELD(Ref<Interactable>, innerKXPanelRight);
    FIELD(Ref<SnapZone>, innerKXPanelRightSnapZone);
    FIELD(Ref<ObjectHighlighter>, innerKXPanelRightHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerPanelRightHighlighter);
    FIELD(Ref<Interactable>, innerKXPanelLeft);
    FIELD(Ref<SnapZone>, innerKXPanelLeftSnapZone);
    FIELD(Ref<ObjectHighlighter>, innerKXPanelLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerPanelLeftHighlighter);

    // Measuring the manway opening.
    FIELD(Ref<Object>, measureTape);
    FIELD(Ref<ObjectHighlighter>, manwayInsertDiameterHighlighter);
    FIELD(Ref<Object>, arrow_left);
    FIELD(Ref<Object>, arrow_right);

    // The clamps.
    FIELD(Ref<Interactable>, innerLeftClamp);
    FIELD(Ref<SnapZone>, innerLeftClampSnapZone);
    FIELD(Ref<ObjectHighlighter>, innerLeftClampIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerLeftClampHighlighter);
    FIELD(Ref<Interactable>, innerRightClamp);
    FIELD(Ref<SnapZone>, innerRightClampSnapZone);
    FIELD(Ref<ObjectHighlighter>, innerRightClampIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerRightClampHighlighter);
    FIELD(Ref<Interactable>, outerLeftClamp);
    FIELD(Ref<SnapZone>, outerLeftClampSnapZone);
    FIELD(Ref<ObjectHighlighter>, outerLeftClampIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerLeftClampHighlighter);
    FIELD(std::vector<Ref<Object>>, autoPlacedClamps);

    // The wedge stays and their keys.
    FIELD(std::vector<Ref<Object>>, wedge_stays);
    FIELD(Ref<Interactable>, leftKey);
    FIELD(Ref<SnapZone>, leftKeySnapZone);
    FIELD(Ref<ObjectHighlighter>, leftKeyIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, leftKeyHighlighter);
    FIELD(Ref<Interactable>, centerKey);
    FIELD(Ref<SnapZone>, centerKeySnapZone);
    FIELD(Ref<ObjectHighlighter>, centreKeyIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, centerKeyHighlighter);
    FIELD(Ref<Interactable>, rightKey);
    FIELD(Ref<SnapZone>, rightKeySnapZone);
    FIELD(Ref<ObjectHighlighter>, rightKeyIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, rightKeyHighlighter);
    FIELD(std::vector<Ref<Object>>, autoPlacedKeysBetweenPanels);

    // The keys of the clamps.
    FIELD(Ref<Interactable>, innerLeftKey);
    FIELD(Ref<SnapZone>, innerLeftKeySnapZone);
    FIELD(Ref<ObjectHighlighter>, innerLeftKeyIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerLeftKeyHighlighter);
    FIELD(Ref<Interactable>, innerRightKey);
    FIELD(Ref<SnapZone>, innerRightKeySnapZone);
    FIELD(Ref<ObjectHighlighter>, innerRightIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerRightKeyHighlighter);
    FIELD(Ref<Interactable>, outerLeftKey);
    FIELD(Ref<SnapZone>, outerLeftKeySnapZone);
    FIELD(Ref<ObjectHighlighter>, innerCenterIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerLeftKeyHighlighter);
    FIELD(std::vector<Ref<Object>>, autoPlacedKeysNearClamps);
    FIELD(std::vector<Ref<Object>>, autoPlacedKeysNearClampsOpposite);

    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtHiglighterM3);
};

}  // namespace varnel
