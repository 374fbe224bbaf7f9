#pragma once

#include "runtime/multiplayer/net_view.h"
#include "runtime/physics/collider.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/ui/slider.h"

namespace varnel {

/// Counts down while something tagged "Cloth" is in its trigger volume. Once it has run out, each
/// further entry of the cloth reports the end again.
class TimedCleaner : public Component {
public:
    FIELD(Ref<Slider>, fillAmount);
    FIELD(float, timeleft, 5.0F);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    virtual void OnClothEntered() {}
    virtual void Finish() = 0;
    /// From 0 at the start to 1 at the end.
    virtual void ShowProgress(float filler) = 0;

private:
    bool active = false;
};

/// A timed cleaner that switches its own volume off at the end.
class Cleaning : public TimedCleaner {
public:
    FIELD(Event<>, cleaning);
    FIELD(Ref<Material>, Cleaningmaterial);
    FIELD(Ref<Collider>, CleaningCollider);
    FIELD(Ref<Object>, CleaningGO);

protected:
    void Finish() override;
    void ShowProgress(float filler) override;
};

/// Cleans the two halves of the bottom basket.
class CleaningBB : public TimedCleaner {
public:
    FIELD(Event<>, cleaningBB);
    FIELD(Ref<MeshRenderer>, bbDirtRight);
    FIELD(Ref<MeshRenderer>, bbDirtLeft);

protected:
    void Finish() override;
    void ShowProgress(float filler) override;
};

/// Cleans the reactor's wall. Its start and its end are mirrored to the other participants.
class CleaningFunctionality : public TimedCleaner {
public:
    FIELD(Event<>, cleaning);
    FIELD(Event<>, started);
    FIELD(Ref<Material>, reactormaterial);

    void OnCleaningStartedRPC() { started(); }
    void OnCleaningFinishRPC();

protected:
    void OnCreate() override;
    void OnClothEntered() override;
    void Finish() override;
    void ShowProgress(float filler) override;

private:
    Ref<NetView> netView = Ref<NetView>::ForField("netView");
    bool isStarted = false;
};

/// Cleans the main beams of the KX tray.
class CleaningKXMainBeams : public TimedCleaner {
public:
    FIELD(Event<>, CleaningBeam);
    FIELD(Ref<Material>, matMainBeam_dirt);

protected:
    void Finish() override;
    void ShowProgress(float filler) override;
};

}  // namespace varnel
