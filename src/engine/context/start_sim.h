#pragma once

#include "engine/context/sim_script.h"

namespace varnel {

/// The action of a training scene's start button. In a session only the trainer can start.
class StartSim : public Component {
public:
    FIELD(Ref<SimScript>, _sim);

    void OnSimStart();
    SCENE_ACTION(OnSimStart);
};

}  // namespace varnel
