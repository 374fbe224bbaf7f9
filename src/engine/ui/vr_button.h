#pragma once

#include "runtime/multiplayer/net_view.h"
#include "runtime/physics/collider.h"
#include "runtime/toolkit/pointer_target.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace varnel {

/// What the two buttons that are pressed by touch have in common. A ray presses them too, while
/// its trigger is pulled on them.
class TouchButton : public PointerTarget {
public:
    FIELD(Ref<Image>, buttonImage);
    FIELD(Ref<Text>, buttonText);
    /// With `ChangeColorOnPress`, the normal colours are taken from the image and the text.
    FIELD(Color, normalImageColor, 1.0F);
    FIELD(Color, pressedImageColor, 1.0F);
    FIELD(Color, normalTextColor, 1.0F);
    FIELD(Color, pressedTextColor, 1.0F);
    FIELD(bool, ChangeColorOnPress, false);
    FIELD(Event<>, ButtonPressed);
    FIELD(Event<>, ButtonReleased);

    bool IsPresssed() const { return isPressed; }

protected:
    void OnCreate() override;

    /// Whether a collider that comes in presses: one from the front, unless it is a hand's that
    /// presses only by a click.
    bool Presses(const Collider& other) const;
    void SetPressed(bool pressed);

    Ref<Collider> buttonCollider;

private:
    bool isPressed = false;
};

/// A button that any collider presses by entering its own from the front, and releases by leaving.
class VRButton : public TouchButton {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPress(const Ray& ray) override;
    void OnRelease(bool clicked) override;

protected:
    void OnDisable() override { SetPressed(false); }
};

/// A touch button as large as the `Image` of its object. It counts the colliders in it, and in a
/// session the other participants see it pressed.
class MyVRButton : public TouchButton {
public:
    /// Whether it is released when the last collider leaves. Otherwise it releases itself.
    FIELD(bool, MultiColliderPress, true);
    /// Whose presses and releases it hears from the others. The trainer's start is the master's
    /// alone, so that nobody else in the room starts the run for all.
    FIELD(Caller, pressedBy, Caller::Anybody);

    /// The press and the release, also when another participant made them.
    void TriggerEnterSimulate();
    void TriggerExitSimulate();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPress(const Ray& ray) override;
    void OnRelease(bool clicked) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnPressCall(const NetCall& call) {
        if (Heard(call)) TriggerEnterSimulate();
    }
    void OnReleaseCall(const NetCall& call) {
        if (Heard(call)) TriggerExitSimulate();
    }
    bool Heard(const NetCall& call) const;
    Task ReleaseLater();

    Ref<NetView> netView = Ref<NetView>::ForField("netView");
    int currentColliderCount = 0;
};

}  // namespace varnel
