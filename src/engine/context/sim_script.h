#pragma once

#include <vector>

#include "engine/audio/audio_manager.h"
#include "runtime/multiplayer/net_view.h"
#include "runtime/toolkit/pointer.h"

namespace varnel {

/// The base of a training scene's context, through which its steps reach the scene.
class SimScript : public Component {
public:
    FIELD(Event<>, SimStarted);
    FIELD(Event<>, SimCompleted);
    FIELD(Ref<AudioManager>, audioManager);

    /// Raises `SimStarted`, in a session on every participant.
    void StartSim();
    /// Notes that the run has been started, where a step of its own waits for the start.
    void MarkStarted() { started_ = true; }
    /// Whether the run has been started. Until then a session waits for its trainer.
    bool started() const { return started_; }
    void Init() {}

    void EnableRightStraightPointer(bool on) { _rightStraightPointer->object().SetActive(on); }
    void EnableLeftStraightPointer(bool on) { _leftStraightPointer->object().SetActive(on); }
    void EnableBothStraightPointers(bool on);
    void EnableRightCurvedPointer(bool on) { _rightCurvedPointer->object().SetActive(on); }
    void EnableLeftCurvedtPointer(bool on) { _leftCurvedPointer->object().SetActive(on); }
    void EnableBothCurvedPointers(bool on);

    static void ShowObject(const Ref<Object>& object) { object->SetActive(true); }
    static void HideObject(const Ref<Object>& object) { object->SetActive(false); }
    static void HideObject(const std::vector<Ref<Object>>& objects);

protected:
    virtual void StartSimRPC() {
        MarkStarted();
        SimStarted();
    }
    void OnCreate() override;
    void OnStart() override { HideAll(); }
    void OnDestroy() override;
    virtual void HideAll() {}
    virtual void CompleteSimulation() { EnableBothStraightPointers(false); }

private:
    Ref<NetView> netView = Ref<NetView>::ForField("netView");
    FIELD(Ref<Pointer>, _rightStraightPointer);
    FIELD(Ref<Pointer>, _leftStraightPointer);
    FIELD(Ref<Pointer>, _rightCurvedPointer);
    FIELD(Ref<Pointer>, _leftCurvedPointer);
    bool started_ = false;
};

}  // namespace varnel
