/*
 * Starts a training run here and for the others in a session, and offers the steps switches for
 * pointers and objects.
 */
#include "engine/context/sim_script.h"

#include "platform/platform.h"

namespace varnel {

REGISTER_TYPE(SimScript);

// Marked first, so that listeners of `SimStarted` already find `started()` true. The others run
// `StartSimRPC`, which marks and raises but does not send it on.
void SimScript::StartSim() {
    MarkStarted();
    SimStarted();
    TellOthers(netView, "StartSimRPC");
}

void SimScript::EnableBothStraightPointers(bool on) {
    EnableRightStraightPointer(on);
    EnableLeftStraightPointer(on);
}

void SimScript::EnableBothCurvedPointers(bool on) {
    EnableRightCurvedPointer(on);
    EnableLeftCurvedtPointer(on);
}

void SimScript::HideObject(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) HideObject(object);
}

void SimScript::OnCreate() {
    netView = object().Find<NetView>();
    if (netView) netView->On("StartSimRPC", Caller::Master).Add(this, &SimScript::StartSimRPC);
}

// The audio manager outlives the scene, and must not go on instructing in the menu.
void SimScript::OnDestroy() {
    // A context may have no audio manager; then there is nothing to end.
    if (audioManager) audioManager->EndTraining();
}

}  // namespace varnel
