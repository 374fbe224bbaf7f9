#pragma once

#include "runtime/multiplayer/net_view.h"

namespace varnel {

/// Switches on the parts of a rig that only its owner may drive.
class MyPlayerActivator : public Component {
public:
    FIELD(Ref<Object>, InputSystem);
    FIELD(Ref<Object>, Input);
    FIELD(Ref<Object>, Locomotors);
    FIELD(Ref<Object>, Pointers);
    FIELD(Ref<Object>, CameraProcessor);
    FIELD(Ref<Object>, LeftInteractorInternal);
    FIELD(Ref<Object>, RightInteractorInternal);
    /// In a session, for the trainer alone.
    FIELD(Ref<Object>, AdminPanel);

protected:
    void OnCreate() override;

private:
    void ActivateControls();
    void ActivateAll();

    Ref<NetView> netView;
};

}  // namespace varnel
