/*
 * Declares data without any methods: an asset that holds the clips of the module, and a struct of
 * references to the parts that its steps handle. A step reaches a clip in two hops, first through
 * `sounddataM4` and then by the clip's field, and reaches everything else directly. The struct
 * derives virtually from `Configurable`, so a class that joins several such groups still has one
 * `Configurable` in it. In such a class a field name that two groups share would be ambiguous, so
 * new names should differ from those of the other groups. The order of the work is not kept here.
 */
#pragma once

#include <vector>

#include "engine/interaction/object_highlighter.h"
#include "runtime/audio/clip.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/data_asset.h"
#include "runtime/toolkit/drive.h"
#include "runtime/toolkit/snap_zone.h"
#include "runtime/video/video_player.h"

namespace varnel {

/// The clips of module 4, the manway insert of the Bathtub layout.
class Module4_Sound : public DataAsset {
public:
    FIELD(Clip, Bathtub_Manway_Insert_VO1);
    FIELD(Clip, Bathtub_Manway_Insert_VO2);
    FIELD(Clip, Bathtub_Manway_Insert_VO3);
    FIELD(Clip, Bathtub_Manway_Insert_VO4);
    FIELD(Clip, Bathtub_Manway_Insert_VO5);
    FIELD(Clip, Bathtub_Manway_Insert_VO6);
    FIELD(Clip, Bathtub_Manway_Insert_VO7);
    FIELD(Clip, Bathtub_Manway_Insert_VO8);
    FIELD(Clip, Bathtub_Manway_Insert_VO9);
    FIELD(Clip, Bathtub_Manway_Insert_VO10);
    FIELD(Clip, Bathtub_Manway_Insert_VO11);
    FIELD(Clip, Bathtub_Manway_Insert_VO12);
    // This clip comes between 12 and 13, so from here on the number and the position differ:
    // `Bathtub_Manway_Insert_VO13` is the fourteenth field and `Bathtub_Manway_Insert_VO20` the
    // twenty-first.
    FIELD(Clip, Bathtub_Manway_Insert_VO12_Extra);
    FIELD(Clip, Bathtub_Manway_Insert_VO13);
    FIELD(Clip, Bathtub_Manway_Insert_VO14);
    FIELD(Clip, Bathtub_Manway_Insert_VO15);
    FIELD(Clip, Bathtub_Manway_Insert_VO16);
    FIELD(Clip, Bathtub_Manway_Insert_VO17);
    FIELD(Clip, Bathtub_Manway_Insert_VO18);
    FIELD(Clip, Bathtub_Manway_Insert_VO19);
    FIELD(Clip, Bathtub_Manway_Insert_VO20);
};

/// What the steps of module 4 work with.
struct Module4References : virtual Configurable {
    // The clips are reached through this reference, so it has to be set before a step can play
    // one. The name has a small `d` in `data`, as in module 7, while modules 5 and 6 write
    // `soundData`.
    FIELD(Ref<Module4_Sound>, sounddataM4);
    FIELD(Ref<Object>, OntopofBathtub);
    FIELD(Ref<Object>, ToSeeClosingPlateAndGasketLerp);
    FIELD(Ref<Object>, ToSeeUIVideo);
    FIELD(Ref<Object>, InteractionWithLockingBar);
    FIELD(Ref<Object>, Arrow);

    // The halves, with the marks of their seats, and what joins them.
    FIELD(Ref<Interactable>, ManWayInsertLeft);
    FIELD(Ref<Interactable>, ManWayInsertRight);
    FIELD(Ref<SnapZone>, ManWayInsertLeftSnapzone);
    FIELD(Ref<SnapZone>, ManWayInsertRightSnapzone);
    // This mark and the next show where a half goes. The halves have no highlighter of their own
    // in this struct.
    FIELD(Ref<ObjectHighlighter>, ManWayInsertLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, ManWayInsertRightHighlighter);
    FIELD(Ref<Object>, AutoPlacedPreCutGasketMod4);
    FIELD(Ref<ObjectHighlighter>, PrecutGasketStaticHighlighter);
    FIELD(Ref<Object>, AutoPlacedBolts);
    FIELD(Ref<Object>, AutoPlacedNuts);
    FIELD(Ref<Object>, SpawnBoadMod4);

    // What the insert comes to stand on.
    FIELD(Ref<Object>, AutoPlacedClosingPlatesMod4);
    FIELD(Ref<ObjectHighlighter>, ClosingPlateStaticHighlighter);
    FIELD(Ref<Object>, AutoPlacedRingGasketMod4);
    FIELD(Ref<ObjectHighlighter>, TapeGasketStaticHighlighter);

    // The assembled insert.
    FIELD(Ref<Interactable>, ManWayInsertCombined);
    FIELD(Ref<Collider>, ManywayCombinedCollider);
    FIELD(Ref<SnapZone>, ManwayInsertCombinedSnapzone);
    FIELD(Ref<ObjectHighlighter>, ManWayInsertCombinedHighlighter);

    // The video's panel and its player.
    FIELD(Ref<Object>, VideoPlayer);
    // The type is qualified because the field `VideoPlayer` above hides the class of that name
    // inside the struct. Without `varnel::` the name would mean the field.
    FIELD(Ref<varnel::VideoPlayer>, UIVideoLB);

    // Bars 1 to 3 turn by themselves. The drives 1, 2 and 3 are those of the bars 5, 6 and 4.
    FIELD(Ref<ObjectHighlighter>, LockingBar1);
    FIELD(Ref<ObjectHighlighter>, LockingBar2);
    FIELD(Ref<ObjectHighlighter>, LockingBar3);
    FIELD(Ref<ObjectHighlighter>, LockingBar4);
    FIELD(Ref<ObjectHighlighter>, LockingBar5);
    FIELD(Ref<ObjectHighlighter>, LockingBar6);
    // Drive n belongs to bar 4 + n % 3, so 1 gives 5, 2 gives 6 and 3 gives 4. Pairing a drive
    // with the highlighter of the same number would light a bar that turns by itself.
    FIELD(Ref<AngularDrive>, LockingBarMovable1);
    FIELD(Ref<AngularDrive>, LockingBarMovable2);
    FIELD(Ref<AngularDrive>, LockingBarMovable3);
    // The first facade and the first collider carry no number, and the suffixes start at 2.
    FIELD(Ref<Interactable>, LockingBarInteractableFacade);
    FIELD(Ref<Interactable>, LockingBarInteractableFacade2);
    FIELD(Ref<Interactable>, LockingBarInteractableFacade3);
    FIELD(Ref<Collider>, LockingBarInteractableCollider);
    FIELD(Ref<Collider>, LockingBarInteractableCollider2);
    FIELD(Ref<Collider>, LockingBarInteractableCollider3);

    // The split keys.
    FIELD(Ref<Interactable>, SKForLockingBarLeft);
    FIELD(Ref<Interactable>, SKForLockingBarRight);
    FIELD(Ref<SnapZone>, SKForLockingBarLeftSnapzone);
    FIELD(Ref<SnapZone>, SKForLockingBarRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, SKForLockingBarLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, SKForLockingBarRightHighlighter);
    FIELD(Ref<Object>, AutoPlacedSKForLockingBar);

    // The list is empty until it is filled. A loop over it then does nothing and reports nothing,
    // while an index needs a check of the size first.
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtPanelM4);
};

}  // namespace varnel
