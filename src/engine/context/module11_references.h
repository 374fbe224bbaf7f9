#pragma once

#include <vector>

#include "engine/interaction/object_highlighter.h"
#include "runtime/audio/clip.h"
#include "runtime/scene/data_asset.h"
#include "runtime/toolkit/snap_zone.h"

namespace varnel {

/// The clips of module 11, the catalyst support grid (CSG) of the Standard layout.
class Module11_Sound : public DataAsset {
public:
    FIELD(Clip, introduction_sfx);
    FIELD(Clip, blinking_sfx);
    FIELD(Clip, chime_sfx);
    FIELD(Clip, autoplace_vo);
    FIELD(Clip, Standard_CSG_VO1);
    FIELD(Clip, Standard_CSG_VO2);
    FIELD(Clip, Standard_CSG_VO3);
    FIELD(Clip, Standard_CSG_VO4);
    FIELD(Clip, Standard_CSG_VO5);
    FIELD(Clip, Standard_CSG_VO6);
    FIELD(Clip, Standard_CSG_VO7);
    FIELD(Clip, Standard_CSG_VO8);
    FIELD(Clip, Standard_CSG_VO9);
    FIELD(Clip, Standard_CSG_VO10);
    FIELD(Clip, Standard_CSG_VO11);
    FIELD(Clip, Standard_CSG_VO12);
    FIELD(Clip, Standard_CSG_VO13);
    FIELD(Clip, Standard_CSG_VO14);
    FIELD(Clip, Standard_CSG_VO15);
    FIELD(Clip, Standard_CSG_VO16);
    FIELD(Clip, Standard_CSG_VO17);
    FIELD(Clip, Standard_CSG_VO18);
    FIELD(Clip, Standard_CSG_VO19);
    FIELD(Clip, Standard_CSG_VO20);
    FIELD(Clip, Standard_CSG_VO21);
    FIELD(Clip, Standard_CSG_VO22);
    FIELD(Clip, Standard_CSG_VO23);
    FIELD(Clip, Standard_CSG_VO24);
    FIELD(Clip, Standard_CSG_VO25);
    FIELD(Clip, Standard_CSG_VO26);
};

/// What the steps of module 11 work with. A zone's mark is its child, and shows along with it.
struct Module11References : virtual Configurable {
    FIELD(Ref<Module11_Sound>, soundDataM11);
    FIELD(Ref<Object>, on_top_standard_quench_assembly);
    /// The trainee is taken to the second after two beams, and to the third after three.
    FIELD(std::vector<Ref<Object>>, spawn_points);

    FIELD(std::vector<Ref<Interactable>>, main_beams_interactables);
    FIELD(std::vector<Ref<SnapZone>>, beam_snapzones);
    FIELD(Ref<ObjectHighlighter>, inner_beam2_snapzone_highlighter);

    /// The trainee lays the first two; the next two appear in their seats.
    FIELD(std::vector<Ref<Interactable>>, csg_panels_intractables);
    FIELD(std::vector<Ref<SnapZone>>, csg_panels_snapzones);
    FIELD(std::vector<Ref<ObjectHighlighter>>, csg_panels_snapzone_highlighters);
};

}  // namespace varnel
