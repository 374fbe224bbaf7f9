/*
 * Holds the clips and the part references for work that is built up in stages. The ring, the
 * insert body and the swirl follow one pattern: the pieces have an `Interactable` and a `SnapZone`
 * each, and a parent part with one `Interactable` and one zone then stands for the whole. The
 * parent still has a highlighter for each piece, so lighting the whole means addressing several
 * fields. Bars and keys are divided between those that the trainee handles, through a drive or
 * through an `Interactable` with its zone, and those that are plain `Object` references. The
 * fields are independent of each other, so the order of the stages is up to the code that uses
 * them.
 */
#pragma once

#include <vector>

#include "engine/interaction/object_highlighter.h"
#include "runtime/audio/clip.h"
#include "runtime/scene/data_asset.h"
#include "runtime/toolkit/drive.h"
#include "runtime/toolkit/snap_zone.h"

namespace varnel {

/// The clips of module 5, the quench ring, insert and swirl of the Bathtub layout.
class Module5_Sound : public DataAsset {
public:
    FIELD(Clip, Bathtub_Quench_VO1);
    FIELD(Clip, Bathtub_Quench_VO2);
    FIELD(Clip, Bathtub_Quench_VO3);
    FIELD(Clip, Bathtub_Quench_VO4);
    FIELD(Clip, Bathtub_Quench_VO5);
    FIELD(Clip, Bathtub_Quench_VO6);
    FIELD(Clip, Bathtub_Quench_VO7);
    FIELD(Clip, Bathtub_Quench_VO8);
    FIELD(Clip, Bathtub_Quench_VO9);
    FIELD(Clip, Bathtub_Quench_VO10);
    FIELD(Clip, Bathtub_Quench_VO11);
    FIELD(Clip, Bathtub_Quench_VO12);
    FIELD(Clip, Bathtub_Quench_VO13);
    FIELD(Clip, Bathtub_Quench_VO14);
    FIELD(Clip, Bathtub_Quench_VO15);
    FIELD(Clip, Bathtub_Quench_VO16);
    FIELD(Clip, Bathtub_Quench_VO17);
    // Three clips with a second number follow 17, which moves the later ones on by three:
    // `Bathtub_Quench_VO18` is the twenty-first field and `Bathtub_Quench_VO37` the fortieth. An
    // index into the order of the fields therefore can't be taken from the clip's number.
    FIELD(Clip, Bathtub_Quench_VO17_1);
    FIELD(Clip, Bathtub_Quench_VO17_2);
    FIELD(Clip, Bathtub_Quench_VO17_3);
    FIELD(Clip, Bathtub_Quench_VO18);
    FIELD(Clip, Bathtub_Quench_VO19);
    FIELD(Clip, Bathtub_Quench_VO20);
    FIELD(Clip, Bathtub_Quench_VO21);
    FIELD(Clip, Bathtub_Quench_VO22);
    FIELD(Clip, Bathtub_Quench_VO23);
    FIELD(Clip, Bathtub_Quench_VO24);
    FIELD(Clip, Bathtub_Quench_VO25);
    FIELD(Clip, Bathtub_Quench_VO26);
    FIELD(Clip, Bathtub_Quench_VO27);
    FIELD(Clip, Bathtub_Quench_VO28);
    FIELD(Clip, Bathtub_Quench_VO29);
    FIELD(Clip, Bathtub_Quench_VO30);
    FIELD(Clip, Bathtub_Quench_VO31);
    FIELD(Clip, Bathtub_Quench_VO32);
    FIELD(Clip, Bathtub_Quench_VO33);
    FIELD(Clip, Bathtub_Quench_VO34);
    FIELD(Clip, Bathtub_Quench_VO35);
    FIELD(Clip, Bathtub_Quench_VO36);
    FIELD(Clip, Bathtub_Quench_VO37);
};

/// What the steps of module 5 work with.
struct Module5References : virtual Configurable {
    // The other fields are references to parts, and this one leads to the asset. A step that plays
    // a clip depends on it even if it touches no part.
    FIELD(Ref<Module5_Sound>, soundDataM5);
    // These five references have the same type, so passing the wrong one compiles without
    // complaint. The name is all that tells them apart.
    FIELD(Ref<Object>, atCenterOfBathtub);
    FIELD(Ref<Object>, nearTheUbolts);
    FIELD(Ref<Object>, nearCenterOfBathtub);
    FIELD(Ref<Object>, slightlyBelowCenterOfBathtub);
    FIELD(Ref<Object>, nearCenterOfBathtub2);

    // The segments of the ring, and what joins them.
    FIELD(Ref<Interactable>, quenchRing1);
    // Each segment has its own zone. The number has to be the same for the part, the zone and the
    // highlighter, since the types do not tie them together.
    FIELD(Ref<SnapZone>, quenchRing1SnapZone);
    FIELD(Ref<ObjectHighlighter>, quenchRing1Highlighter);
    FIELD(Ref<Interactable>, quenchRing2);
    FIELD(Ref<SnapZone>, quenchRing2SnapZone);
    FIELD(Ref<ObjectHighlighter>, quenchRing2Highlighter);
    FIELD(Ref<Interactable>, quenchRing3);
    FIELD(Ref<SnapZone>, quenchRing3SnapZone);
    FIELD(Ref<ObjectHighlighter>, quenchRing3Highlighter);
    FIELD(Ref<Interactable>, quenchRing4);
    FIELD(Ref<SnapZone>, quenchRing4SnapZone);
    FIELD(Ref<ObjectHighlighter>, quenchRing4Highlighter);
    // The four segments are fixed fields, but this list can have any length. Code that goes from a
    // segment's number to an entry has to subtract one, so segment 3 is entry 2, and relies on the
    // list being filled in the order of the segments.
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5quenchRingObjHighlighters);
    FIELD(Ref<Object>, flanges);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5FlangesObjHighlighters);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5FlangeDestinationHighlighters);
    // There are four references for bolts and eight for nuts, two for each of the bolts on
    // average. Which nuts go with which bolts is not recorded in the types or the order, so the
    // steps have to know it.
    FIELD(Ref<Object>, quenchRingBolts1);
    FIELD(Ref<Object>, quenchRingBolts2);
    FIELD(Ref<Object>, quenchRingBolts3);
    FIELD(Ref<Object>, quenchRingBolts4);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5QuenchBoltObjHighlighters);
    FIELD(Ref<Object>, quenchRingNuts1);
    FIELD(Ref<Object>, quenchRingNuts2);
    FIELD(Ref<Object>, quenchRingNuts3);
    FIELD(Ref<Object>, quenchRingNuts4);
    FIELD(Ref<Object>, quenchRingNuts5);
    FIELD(Ref<Object>, quenchRingNuts6);
    FIELD(Ref<Object>, quenchRingNuts7);
    FIELD(Ref<Object>, quenchRingNuts8);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5QuenchNutsObjHighlighters);

    // The assembled ring and its U-bolts.
    FIELD(Ref<Interactable>, parentRing);
    // This is an `Object` and not a `Collider`, so a step can handle the object as a whole but has
    // to look up the collider if it needs its properties.
    FIELD(Ref<Object>, parentRingColliderObject);
    FIELD(Ref<SnapZone>, parentRingSnapZone);
    // The assembled ring is one part with one zone, yet it has four highlighters. Switching a
    // single one leaves the other three as they were, so all four have to be switched together.
    FIELD(Ref<ObjectHighlighter>, parentRing1Highlighter);
    FIELD(Ref<ObjectHighlighter>, parentRing2Highlighter);
    FIELD(Ref<ObjectHighlighter>, parentRing3Highlighter);
    FIELD(Ref<ObjectHighlighter>, parentRing4Highlighter);
    FIELD(Ref<Interactable>, ubolt1);
    FIELD(Ref<SnapZone>, ubolt1SnapZone);
    // Both highlighters of a U-bolt have the same type, so the compiler does not notice if this
    // one and `ubolt1Highlighter` change places.
    FIELD(Ref<ObjectHighlighter>, M5ubolt1ObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, ubolt1Highlighter);
    FIELD(Ref<Interactable>, ubolt2);
    FIELD(Ref<SnapZone>, ubolt2SnapZone);
    FIELD(Ref<ObjectHighlighter>, M5ubolt2ObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, ubolt2Highlighter);
    FIELD(Ref<Object>, uboltNuts);

    // The gaskets and the halves of the insert body.
    FIELD(Ref<Object>, M5ArrowPointer);
    FIELD(Ref<Object>, lowerGasket);
    // This is the highlighter, while `lowerGasket` without the prefix is the object. The types
    // differ, so using one for the other fails to compile in most uses.
    FIELD(Ref<ObjectHighlighter>, M5lowerGasket);
    FIELD(Ref<ObjectHighlighter>, M5innerGasketObjHighlight);
    FIELD(Ref<Object>, M5QuenchInsertGaskets);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertGasketHighlighter);
    FIELD(Ref<Interactable>, M5QuenchInsertInteractable1);
    FIELD(Ref<SnapZone>, M5QuenchInsertSnapzone1);
    // The two highlighters of each half differ in name by `Obj` alone and share a type. A step
    // that turns one on has to turn the same one off again.
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertObjHighlighter1);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertHighlighter1);
    FIELD(Ref<Interactable>, M5QuenchInsertInteractable2);
    FIELD(Ref<SnapZone>, M5QuenchInsertSnapzone2);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertObjHighlighter2);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertHighlighter2);

    // The assembled body.
    FIELD(Ref<Interactable>, M5QuenchInsertParentInteractable);
    // The assembled body has two `Interactable` references, this one and the parent above.
    // Changing one does not by itself say anything about the other, so a step has to address the
    // one it means.
    FIELD(Ref<Interactable>, quenchInsertBody);
    FIELD(Ref<SnapZone>, M5QuenchInsertParentSnapzone);
    // From here four highlighters belong to the one parent, two with `Obj` in the name and two
    // without. The numbers 1 and 2 tell the halves apart, so each of the two sets has to be
    // switched as a pair.
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertParentObjHighlighter1);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertParentObjHighlighter2);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertParentHighlighter1);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertParentHighlighter2);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5BodyWashers);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5BodyBolts);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5BodyNuts);
    FIELD(Ref<Object>, M5BodyBoltsObject);
    FIELD(Ref<Object>, M5BodyNutsObject);
    // Three renderers share the two materials below. A step that changes the look of the whole
    // body has to go through all three, and through the same three when it changes back.
    FIELD(Ref<MeshRenderer>, M5quenchInsertParentRenderer1);
    FIELD(Ref<MeshRenderer>, M5quenchInsertParentRenderer2);
    FIELD(Ref<MeshRenderer>, quenchInsertRenderer);
    // Both materials are held here, so a renderer that was given this one can be given
    // `quenchInsertOriginal` afterwards without having saved what it had before.
    FIELD(Ref<Material>, quenchInsertTransparent);
    FIELD(Ref<Material>, quenchInsertOriginal);

    // The lower locking bars, of which the trainee turns the second, and their keys.
    FIELD(Ref<AngularDrive>, M5InnerlockingBarDrive);
    FIELD(Ref<Object>, UIPanelVideo);
    // The numbers are those of the bars themselves. Number 2 is absent because the trainee turns
    // that bar, which leaves 1, 3 and 4 to be moved as objects.
    FIELD(Ref<Object>, M5LowerBar1);
    FIELD(Ref<Object>, M5LowerBar3);
    FIELD(Ref<Object>, M5LowerBar4);
    // The lower bars have two sets of four highlighters, this one and the set that starts at
    // `lowerBar1Highlighter`, while the upper bars have one. Unlike the objects above, both sets
    // include bar 2.
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertLockbarHighligter1);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertLockbarHighligter2);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertLockbarHighligter3);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertLockbarHighligter4);
    FIELD(Ref<ObjectHighlighter>, lowerBar1Highlighter);
    FIELD(Ref<ObjectHighlighter>, lowerBar2Highlighter);
    FIELD(Ref<ObjectHighlighter>, lowerBar3Highlighter);
    FIELD(Ref<ObjectHighlighter>, lowerBar4Highlighter);
    FIELD(Ref<Interactable>, M5LowerSplitKeyInteractable1);
    FIELD(Ref<SnapZone>, M5LowerSplitKeySnapzone1);
    FIELD(Ref<ObjectHighlighter>, M5LowerSplitKeyObjHighlighter1);
    FIELD(Ref<ObjectHighlighter>, M5LowerSplitKeyHighlighter1);
    // The keys also keep their own numbers. Keys 1 and 3 have an `Interactable` and a zone for the
    // trainee, and keys 2 and 4 are the plain objects further down.
    FIELD(Ref<Interactable>, M5LowerSplitKeyInteractable3);
    FIELD(Ref<SnapZone>, M5LowerSplitKeySnapzone3);
    FIELD(Ref<ObjectHighlighter>, M5LowerSplitKeyObjHighlighter3);
    FIELD(Ref<ObjectHighlighter>, M5LowerSplitKeyHighlighter3);
    // The colliders are in a list of their own, apart from the numbered fields of the keys. An
    // empty list makes a loop over it do nothing, so a step that relies on the colliders gets no
    // sign that they were not filled in.
    FIELD(std::vector<Ref<Collider>>, M5LowerSplitKeyColliders);
    FIELD(Ref<Object>, AutolowerSplitKey2);
    FIELD(Ref<Object>, AutolowerSplitKey4);
    // Keys 2 and 4 have one highlighter each, where keys 1 and 3 have two. Code written for the
    // first kind can't be applied to these unchanged.
    FIELD(Ref<ObjectHighlighter>, lowerSplitKey2Highlighter);
    FIELD(Ref<ObjectHighlighter>, lowerSplitKey4Highlighter);

    // The swirl.
    FIELD(Ref<Object>, upperGasket);
    // The two pieces and `parentSwirl` are separate parts with separate zones. A zone that belongs
    // to a piece tells nothing about the zone of the whole.
    FIELD(Ref<Interactable>, swirl1);
    FIELD(Ref<SnapZone>, swirl1SnapZone);
    FIELD(Ref<ObjectHighlighter>, M5swirl1ObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, swirl1Highlighter);
    FIELD(Ref<Interactable>, swirl2);
    FIELD(Ref<SnapZone>, swirl2SnapZone);
    FIELD(Ref<ObjectHighlighter>, M5swirl2ObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, swirl2Highlighter);
    FIELD(Ref<Interactable>, parentSwirl);
    FIELD(Ref<SnapZone>, parentSwirlSnapZone);
    // The parent has two highlighters of this kind and two more below, one for each piece in both
    // cases, although it is picked up as a single part.
    FIELD(Ref<ObjectHighlighter>, M5swirl1ParentObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, M5swirl2ParentObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, parentSwirl1Highlighter);
    FIELD(Ref<ObjectHighlighter>, parentSwirl2Highlighter);

    // The upper locking bars, of which the trainee turns the second, and the keys of the swirl.
    FIELD(Ref<AngularDrive>, lockingBarDrive);
    // These numbers count the moved bars and not the bars themselves. With the second bar on the
    // drive, the others are 1, 3 and 4, yet the fields run 1, 2 and 3. The highlighters below
    // count all four bars, so equal numbers need not mean the same bar.
    FIELD(Ref<Object>, upperAutoMoveBar1);
    FIELD(Ref<Object>, upperAutoMoveBar2);
    FIELD(Ref<Object>, upperAutoMoveBar3);
    FIELD(Ref<ObjectHighlighter>, upperBar1Highlighter);
    FIELD(Ref<ObjectHighlighter>, upperBar2Highlighter);
    FIELD(Ref<ObjectHighlighter>, upperBar3Highlighter);
    FIELD(Ref<ObjectHighlighter>, upperBar4Highlighter);
    FIELD(Ref<Interactable>, upperKey1);
    FIELD(Ref<SnapZone>, upperKey1SnapZone);
    FIELD(Ref<ObjectHighlighter>, M5UpperSplitObjHighlighter1);
    FIELD(Ref<ObjectHighlighter>, upperKey1Highlighter);
    FIELD(Ref<Interactable>, upperKey2);
    FIELD(Ref<SnapZone>, upperKey2SnapZone);
    FIELD(Ref<ObjectHighlighter>, M5UpperSplitObjHighlighter2);
    FIELD(Ref<ObjectHighlighter>, upperKey2Highlighter);
    // These five keys are numbered from 1 again, apart from `upperKey1` and `upperKey2`, which the
    // trainee places. Key 1 of one series is not key 1 of the other.
    FIELD(Ref<Object>, upperAutoMoveKey1);
    FIELD(Ref<Object>, upperAutoMoveKey2);
    FIELD(Ref<Object>, upperAutoMoveKey3);
    FIELD(Ref<Object>, upperAutoMoveKey4);
    FIELD(Ref<Object>, upperAutoMoveKey5);

    // The number of entries is not fixed, so a step that waits for all of them should take the
    // count from the list. With an empty list such a count is zero from the start.
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5DirtHighligters);
};

}  // namespace varnel
