/*
 * Declares the clip bank that `ReactorContext` holds as `sounds`, so the contexts inside the
 * reactor and on top of it both reach it. The clips are grouped by the module they belong to,
 * followed by the reminders, the shared effects and the clips of module 3. The class has only
 * data, and its registration stands with `ReactorContext`.
 */
#pragma once

#include "runtime/audio/clip.h"
#include "runtime/scene/data_asset.h"

namespace varnel {

/// The bank of clips that all modules can reach.
class VarnelReactor_Sounds : public DataAsset {
public:
    // The bottom basket.
    FIELD(Clip, BB_1);
    // The plain numbers run from 1 to 20. A letter after the number marks a different clip, as
    // with `BB_2b` further down.
    FIELD(Clip, BB_2);
    FIELD(Clip, BB_3);
    FIELD(Clip, BB_4);
    FIELD(Clip, BB_5);
    FIELD(Clip, BB_6);
    FIELD(Clip, BB_7);
    FIELD(Clip, BB_8);
    FIELD(Clip, BB_9);
    FIELD(Clip, BB_10);
    FIELD(Clip, BB_11);
    FIELD(Clip, BB_12);
    FIELD(Clip, BB_13);
    FIELD(Clip, BB_14);
    FIELD(Clip, BB_15);
    FIELD(Clip, BB_16);
    FIELD(Clip, BB_17);
    FIELD(Clip, BB_18);
    FIELD(Clip, BB_19);
    FIELD(Clip, BB_20);

    // The KX tray.
    FIELD(Clip, KX_1a);
    // Only number 1 is split into a to e; numbers 2 to 14 have just the a clip here.
    FIELD(Clip, KX_1b);
    FIELD(Clip, KX_1c);
    FIELD(Clip, KX_1d);
    FIELD(Clip, KX_1e);
    FIELD(Clip, KX_2a);
    FIELD(Clip, KX_3a);
    FIELD(Clip, KX_4a);
    FIELD(Clip, KX_5a);
    FIELD(Clip, KX_6a);
    FIELD(Clip, KX_7a);
    FIELD(Clip, KX_8a);
    FIELD(Clip, KX_9a);
    FIELD(Clip, KX_10a);
    FIELD(Clip, KX_11a);
    FIELD(Clip, KX_12a);
    FIELD(Clip, KX_13a);
    FIELD(Clip, KX_14a);

    // The manway insert as a single step.
    FIELD(Clip, BMI_1);
    FIELD(Clip, BMI_2);
    FIELD(Clip, BMI_3);
    FIELD(Clip, BMI_4);
    FIELD(Clip, BMI_5);
    FIELD(Clip, BMI_6);
    FIELD(Clip, BMI_7);
    FIELD(Clip, BMI_8);
    FIELD(Clip, BMI_9);
    FIELD(Clip, BMI_10);
    FIELD(Clip, BMI_11);
    // An additional clip between 11 and 12, so this group has 21 clips although its numbers end at
    // 20.
    FIELD(Clip, BMI_12_Extra);
    FIELD(Clip, BMI_12);
    FIELD(Clip, BMI_13);
    FIELD(Clip, BMI_14);
    FIELD(Clip, BMI_15);
    FIELD(Clip, BMI_16);
    FIELD(Clip, BMI_17);
    FIELD(Clip, BMI_18);
    FIELD(Clip, BMI_19);
    FIELD(Clip, BMI_20);

    // The reminders of the bottom basket by pointer.
    FIELD(Clip, BB_1b);
    FIELD(Clip, BB_2b);
    FIELD(Clip, BB_3b);
    FIELD(Clip, BB_4b);
    // The one reminder here that ends in d; there is no `BB_4c`. The reminders cover numbers 1 to
    // 8 only.
    FIELD(Clip, BB_4d);
    FIELD(Clip, BB_5b);
    FIELD(Clip, BB_6b);
    FIELD(Clip, BB_7b);
    FIELD(Clip, BB_8b);

    // The reminders of the KX tray.
    FIELD(Clip, KX_2b);
    // Not every number has a reminder: 1, 4, 5, 7 and 9 have none, so a b clip cannot be assumed
    // for a given a clip.
    FIELD(Clip, KX_3b);
    FIELD(Clip, KX_6b);
    FIELD(Clip, KX_8b);
    FIELD(Clip, KX_10b);
    FIELD(Clip, KX_11b);
    FIELD(Clip, KX_12b);
    FIELD(Clip, KX_13b);
    FIELD(Clip, KX_14b);

    // What all modules share.
    FIELD(Clip, BB_Chime);
    // The clips in this group carry names instead of step numbers, as they belong to no single
    // module.
    FIELD(Clip, PopSFX);
    FIELD(Clip, DisappearSFX);
    FIELD(Clip, SnappedSFX);
    FIELD(Clip, Introduction_SE);
    FIELD(Clip, Blinking_SE);
    FIELD(Clip, PlaceMent_SE);
    FIELD(Clip, DoRestVO);
    FIELD(Clip, SaftyUIVO);

    // Not played: module 3 has a bank of its own.
    FIELD(Clip, Module3_VO1);
    FIELD(Clip, Module3_VO2);
    FIELD(Clip, Module3_VO3);
    FIELD(Clip, Module3_VO4);
    FIELD(Clip, Module3_VO5);
    FIELD(Clip, Module3_VO6);
    FIELD(Clip, Module3_VO7);
    FIELD(Clip, Module3_VO8);
    FIELD(Clip, Module3_VO9);
    // From 10 on the names drop the O: `Module3_VO9` is followed by `Module3_V10`.
    FIELD(Clip, Module3_V10);
    FIELD(Clip, Module3_V11);
    FIELD(Clip, Module3_V12);
    FIELD(Clip, Module3_V13);
    FIELD(Clip, Module3_V14);
    FIELD(Clip, Module3_V15);
    FIELD(Clip, Module3_V16);
    FIELD(Clip, Module3_V17);
    FIELD(Clip, Module3_V18);
    FIELD(Clip, Module3_V19);
};

}  // namespace varnel
