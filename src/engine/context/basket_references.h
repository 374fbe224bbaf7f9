#pragma once

#include "engine/interaction/lerps.h"
#include "engine/interaction/object_highlighter.h"
#include "engine/interaction/timed_cleaners.h"
#include "engine/ui/vr_button.h"
#include "net/interactable_event_sync.h"
#include "net/pointer_event_sync.h"
#include "net/snap_zone_sync.h"
#include "runtime/render/animation.h"
#include "runtime/toolkit/boolean_action.h"
#include "runtime/ui/button.h"

namespace varnel {

/// What the two versions of the bottom basket work with. The first two groups also serve the KX
/// tray.
struct BasketReferences : virtual Configurable {
    // The cloth, and the bar that shows how far the wiping has come.
    FIELD(Ref<InteractableEventSync>, cloth);
    FIELD(Ref<ObjectHighlighter>, Cloth);
    FIELD(Ref<MeshRenderer>, BB_Cloth);
    FIELD(Ref<Object>, ClothObj);
    FIELD(Ref<Object>, ClothInteractionUIFill);
    FIELD(Ref<Slider>, DirtSlider);

    // Pointing, and the first place that the user is taken to.
    FIELD(Ref<PointerEventSync>, straightPointer);
    FIELD(Ref<BooleanAction>, activateRay);
    FIELD(Ref<Object>, firstPosition);
    FIELD(Ref<Object>, AxisMovemovement);

    // The outlet's flange and its cleaning.
    FIELD(Ref<MeshRenderer>, Reactor);
    FIELD(Ref<Material>, ReactorMat);
    FIELD(Ref<CleaningFunctionality>, cleaninganim);

    // The bolted joint, the feeler gauge, and the last cleaning.
    FIELD(Ref<Object>, BB_BoltsObj);
    FIELD(Ref<Object>, BB_Bolts_NutsGO);
    FIELD(Ref<MeshRenderer>, BB_Bolts_Movement);
    FIELD(Ref<MeshRenderer>, BB_Bolts_Nuts);
    FIELD(Ref<Object>, FeerlerGaugeGameObj);
    FIELD(Ref<InteractableEventSync>, Gauge);
    FIELD(Ref<MeshRenderer>, BB_FeelerGauge);
    FIELD(Ref<Animation>, FeelerGaugeAnim);
    FIELD(Ref<SnapZone>, Feeler);
    FIELD(Ref<Object>, SnapZoneforFeller);
    FIELD(Ref<CleaningBB>, BBDirt);

    // The version that is fitted by hand.
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    FIELD(Ref<Object>, MenuPositionOne);
    FIELD(Ref<Object>, MenuPositionTwo);
    FIELD(Ref<MyVRButton>, StartButtonForTrainer);
    /// Stands where the start button would, for a trainee who waits for the trainer.
    FIELD(Ref<Object>, TrainerStartsNote);
    FIELD(Ref<Object>, BB_TraineePos1);
    FIELD(Ref<Object>, BB_TrainerPos1);
    FIELD(Ref<Object>, DirtPreview);
    FIELD(Ref<InteractableEventSync>, Interactable_BB_Left);
    FIELD(Ref<SnapZoneSync>, SnapZone_BB_Left);
    FIELD(Ref<ObjectHighlighter>, OH_BB_Left);
    FIELD(Ref<InteractableEventSync>, Interactable_BB_Right);
    FIELD(Ref<SnapZoneSync>, SnapZone_BB_Right);
    FIELD(Ref<ObjectHighlighter>, OH_BB_Right);
    FIELD(Ref<InteractableEventSync>, Interactable_BB_Full);
    FIELD(Ref<SnapZoneSync>, SnapZone_BB_Full);
    FIELD(Ref<ObjectHighlighter>, OH_BB_Full);
    FIELD(Ref<Object>, GO_LocatingCross);
    FIELD(Ref<Object>, GO_MeasuringTape);
    FIELD(Ref<Object>, GO_Arrow);
    FIELD(Ref<Object>, BB_AssemblySnapZone);
    FIELD(Ref<ObjectHighlighter>, OH_BB_FeelerGuage);

    // The version that is fitted by pointing.
    FIELD(Ref<Object>, Trainee_SpawnPosition);
    FIELD(Ref<Object>, ThirdPosition);
    FIELD(Ref<Object>, SceneUI_Start);
    FIELD(Ref<Button>, startButton);
    FIELD(Ref<Object>, BB_start_UI);
    FIELD(Ref<Button>, BB_startbutton);
    FIELD(Ref<Object>, PsuedoBodyGO);
    FIELD(Ref<ObjectHighlighter>, Reactor_BB);
    FIELD(Ref<Object>, BB_Assembly);
    FIELD(Ref<ObjectHighlighter>, BB);
    FIELD(Ref<LerpPos>, lerPing);
    FIELD(Ref<Object>, BB_AssemblyLeft);
    FIELD(Ref<MeshRenderer>, BB_LeftAssembly);
    FIELD(Ref<ObjectHighlighter>, Half_BB_Left);
    FIELD(Ref<Animation>, BB_Left);
    FIELD(Ref<Object>, BB_AssemblyRight);
    FIELD(Ref<MeshRenderer>, BB_RightAssembly);
    FIELD(Ref<ObjectHighlighter>, Half_BB_Right);
    FIELD(Ref<Animation>, BB_Right);
    /// The halves' own materials, taken when the last cleaning begins.
    FIELD(Ref<Material>, bbasembly_matRight);
    FIELD(Ref<Material>, bbassembly_matLeft);
    FIELD(Ref<Object>, Locating_Cross);
    FIELD(Ref<MeshRenderer>, BB_LocatingCross);
    FIELD(Ref<ObjectHighlighter>, OH_LocatingCross);
    FIELD(Ref<MeshRenderer>, BB_Bolts_Scaling);
    FIELD(Ref<ObjectHighlighter>, Bolts);
    FIELD(Ref<ObjectHighlighter>, Nuts);
    FIELD(Ref<ObjectHighlighter>, FeelerGauge);
    FIELD(Ref<Object>, HighlightMeshContainerforGauge);
    FIELD(Ref<ObjectHighlighter>, SnapZoneHightlighter);
};

}  // namespace varnel
