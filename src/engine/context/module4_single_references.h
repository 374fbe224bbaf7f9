#pragma once

#include <vector>

#include "engine/interaction/lerps.h"
#include "engine/interaction/object_animation.h"
#include "engine/interaction/object_highlighter.h"
#include "runtime/toolkit/snap_zone.h"

namespace varnel {

/// What module 4 works with as a single step, besides what it borrows from the other groups.
/// "SZ" is a snap zone, "HMC" the mark of its seat and "OH" a part's glow.
struct Module4SingleReferences : virtual Configurable {
    FIELD(Ref<LerpScale>, Scaling1);
    FIELD(Ref<Object>, FifthPosition);
    FIELD(Ref<Object>, SixthPosition);
    FIELD(Ref<Object>, SeventhPOs);
    FIELD(Ref<Object>, ArrowHead);

    // The halves, and what joins them.
    FIELD(Ref<Object>, ManwayInsert1);
    FIELD(Ref<Object>, ManwayInsert2);
    FIELD(Ref<SnapZone>, SZManwayInsert1);
    FIELD(Ref<SnapZone>, SZManwayInsert2);
    FIELD(Ref<Object>, SZManwayInsert1Mod4);
    FIELD(Ref<Object>, SZManwayInsert2Mod4);
    FIELD(Ref<Object>, HMCManWayInsert1);
    FIELD(Ref<Object>, HMCManWayInsert2);
    FIELD(Ref<ObjectHighlighter>, OHMaywayInsert1);
    FIELD(Ref<ObjectHighlighter>, OHManwayInsert2);
    FIELD(Ref<Object>, PreCutGasketMod4);
    FIELD(Ref<ObjectAnimation>, PreCutGasketMod4Anim);
    FIELD(Ref<Object>, BoltsGo);
    FIELD(Ref<Object>, NUtsMod4GO);
    FIELD(std::vector<Ref<Object>>, NutsMod4);
    FIELD(Ref<ObjectAnimation>, BoltsAnimMod4);
    FIELD(Ref<ObjectAnimation>, NutsAnimMods4);

    // What the insert comes to stand on.
    FIELD(Ref<Object>, ClosingPlatesGoMod4);
    FIELD(Ref<ObjectHighlighter>, OHClosingPlatesMod4);
    FIELD(Ref<ObjectAnimation>, ClosingPlateMod4Anim);
    FIELD(Ref<Object>, RingGAsketGOMod4);
    FIELD(Ref<ObjectHighlighter>, OHRingGasketMOd4);
    FIELD(Ref<ObjectAnimation>, RingGasketMod4Anim);

    // The assembled insert.
    FIELD(Ref<Object>, ManwayINsertGO);
    FIELD(Ref<Object>, ManWayInsertWhole_Cube);
    FIELD(Ref<Object>, SnapZoneOfManwayInsertWhole);
    FIELD(Ref<SnapZone>, SZManwayInsertComplete);
    FIELD(Ref<Object>, HMCSZManywayComplete);
    FIELD(Ref<ObjectHighlighter>, OHCompleteManwayInsert);
    FIELD(Ref<ObjectAnimation>, ManywayLerpDownAnim);

    // The locking bars. The third is the one that the trainee turns.
    FIELD(Ref<Object>, UIVideoPanelMOD4);
    FIELD(Ref<ObjectHighlighter>, OHLockingBar1);
    FIELD(Ref<ObjectHighlighter>, OHLockingBar2);
    FIELD(Ref<ObjectHighlighter>, OHLockingBar3);
    FIELD(Ref<ObjectHighlighter>, OHLockingBar4);
    FIELD(Ref<ObjectHighlighter>, OHLockingBar5);
    FIELD(Ref<ObjectHighlighter>, OHLockingBar6);
    FIELD(Ref<Object>, LockingBarJoint);
    FIELD(Ref<Interactable>, LockingBarIF);
    FIELD(Ref<ObjectAnimation>, LB1Anim);
    FIELD(Ref<ObjectAnimation>, LB2Anim);
    FIELD(Ref<ObjectAnimation>, LB3Anim);
    FIELD(Ref<ObjectAnimation>, LB4Anim);
    FIELD(Ref<ObjectAnimation>, LB5Anim);

    // The split keys.
    FIELD(Ref<Object>, SplitKey1II);
    FIELD(Ref<Object>, Splitkey2II);
    FIELD(Ref<Object>, SZSP1);
    FIELD(Ref<Object>, SZSP2);
    FIELD(Ref<SnapZone>, SZSplitkey1);
    FIELD(Ref<SnapZone>, SZSplitkey2);
    FIELD(Ref<Object>, HMCSP1);
    FIELD(Ref<Object>, HMCSP2);
    FIELD(Ref<ObjectHighlighter>, OHSP1);
    FIELD(Ref<ObjectHighlighter>, OHSP2);
    FIELD(Ref<Object>, GOSP1);
    FIELD(Ref<Object>, GOSP2);
    FIELD(Ref<Object>, GOSP3);
    FIELD(Ref<Object>, GOSP4);
};

}  // namespace varnel
