#pragma once

#include "engine/interaction/object_highlighter.h"
#include "engine/interaction/timed_cleaners.h"

namespace varnel {

/// What the KX tray's pointer version works with. Each part comes with its blend mesh, its
/// highlighter and, where the user selects it, the volume that the ray hits.
struct KXTrayReferences : virtual Configurable {
    FIELD(Ref<Object>, SecondPosition);
    FIELD(Ref<Object>, FourthPosition);
    FIELD(Ref<Object>, Kx_Scaffolding);
    FIELD(Ref<Object>, KX_Scaffolding2);
    FIELD(Ref<Object>, KX_tray_StartUI);
    FIELD(Ref<Object>, Instriction_Kx_Tray_UI);

    FIELD(Ref<MeshRenderer>, SM_KX_MainBeams);
    FIELD(Ref<ObjectHighlighter>, KX_MainBeam);
    FIELD(Ref<Object>, Main_Beams);
    FIELD(Ref<MeshRenderer>, SM_KX_ClosingGates);
    FIELD(Ref<ObjectHighlighter>, KX_ClosingPlates);
    FIELD(Ref<Object>, ClosingPlates);
    FIELD(Ref<MeshRenderer>, SM_KX_GlueTapeGasket);
    FIELD(Ref<ObjectHighlighter>, KX_GlueCutGasket);
    FIELD(Ref<MeshRenderer>, SM_KX_Panel4Parts);
    FIELD(Ref<ObjectHighlighter>, KX_PanelsParts);
    FIELD(Ref<Object>, KX_Panels_Parts);
    FIELD(Ref<MeshRenderer>, SM_KX_PanelsAll);
    FIELD(Ref<MeshRenderer>, SM_KX_PreCutGasketParts);
    FIELD(Ref<ObjectHighlighter>, KX_PrecutGasket);
    FIELD(Ref<MeshRenderer>, SM_Pre_Cut_Gasket_All);
    FIELD(Ref<ObjectHighlighter>, KX_PreCutGAsketAll);
    FIELD(Ref<MeshRenderer>, SM_RopeCutGasket);
    FIELD(Ref<ObjectHighlighter>, KX_RopeGasket);
    FIELD(Ref<MeshRenderer>, SM_Thermocouple);
    FIELD(Ref<ObjectHighlighter>, KX_Thermocouple);
    FIELD(Ref<MeshRenderer>, SM_Manway);
    FIELD(Ref<ObjectHighlighter>, KX_ManWay);

    FIELD(Ref<MeshRenderer>, SM_WedgeStayForPAnel);
    FIELD(Ref<ObjectHighlighter>, KX_WedgeStay);
    FIELD(Ref<MeshRenderer>, SM_SpitSetsForPanel);
    FIELD(Ref<ObjectHighlighter>, KX_SpitSetsForPanel);
    FIELD(Ref<Object>, SplitSets_KXPanel);
    FIELD(Ref<MeshRenderer>, SM_SplitForMainBeam);
    FIELD(Ref<ObjectHighlighter>, Kx_SplitSetForMainBeam);
    FIELD(Ref<Object>, Splitset_MainBeam);
    FIELD(Ref<MeshRenderer>, SM_SplitforSupportingRing);
    FIELD(Ref<ObjectHighlighter>, Kx_SplitsetForSupportingRing);
    FIELD(Ref<Object>, Splitset_supportingRing);

    FIELD(Ref<Object>, SliderGO);
    FIELD(Ref<CleaningKXMainBeams>, KxPanelDirt);
    FIELD(Ref<Material>, Kx_matMainBeam);
};

}  // namespace varnel
