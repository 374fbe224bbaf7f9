#pragma once

#include "runtime/scene/component.h"

namespace varnel {

/// Switches on and off whether the others hear the user. The development keys are A and S.
class VoiceManager : public Component {
public:
    void SetVoice(bool value);
    SCENE_ACTION(SetVoice);

protected:
    void OnUpdate() override;
};

}  // namespace varnel
