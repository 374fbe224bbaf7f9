/*
 * Turns colliders that enter a button, and rays that pull their trigger on it, into press and
 * release events with matching colours. TouchButton holds the pressed state and the test for a
 * valid touch; VRButton raises its events straight from each contact. MyVRButton also counts
 * contacts and passes presses and releases through its NetView, so local and remote ones end in
 * the same TriggerEnterSimulate and TriggerExitSimulate.
 */
#include "engine/ui/vr_button.h"

#include "platform/platform.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "runtime/toolkit/interactor.h"
#include "runtime/toolkit/markers.h"

namespace varnel {
namespace {

constexpr float kSelfReleaseTime = 0.7F;

}  // namespace

REGISTER_TYPE(VRButton);
REGISTER_TYPE(MyVRButton);

void TouchButton::OnCreate() {
    buttonCollider = object().Get<Collider>();
    buttonCollider->trigger = true;
    object().Add<PushTarget>();
    // The scene's colours are kept before the first press replaces them, since a release writes
    // them back.
    if (ChangeColorOnPress && buttonImage) normalImageColor = buttonImage->color;
    if (ChangeColorOnPress && buttonText) normalTextColor = buttonText->color;
}

bool TouchButton::Presses(const Collider& other) const {
    const Interactor* hand = Interactor::Owning(other);
    // The front is the side that forward points away from. With the button at the origin and
    // forward (0, 0, 1), a collider at z = -0.1 gives 0.1 and presses, while one at z = 0.1 gives
    // -0.1 and does not. A collider that belongs to no hand needs to pass this test alone.
    return (!hand || hand->presses) &&
           glm::dot(other.pose().position - object().position(), -object().forward()) >= 0;
}

void TouchButton::SetPressed(bool pressed) {
    // Set before the colour check, so that IsPresssed is right for buttons that keep their colours
    // too.
    isPressed = pressed;
    if (!ChangeColorOnPress) return;
    if (buttonImage) buttonImage->color = pressed ? pressedImageColor : normalImageColor;
    if (buttonText) buttonText->color = pressed ? pressedTextColor : normalTextColor;
}

void VRButton::OnTriggerEnter(Collider& other) {
    if (!running() || !Presses(other)) return;
    SetPressed(true);
    ButtonPressed();
}

void VRButton::OnTriggerExit(Collider&) {
    if (!running()) return;
    SetPressed(false);
    ButtonReleased();
}

void VRButton::OnPress(const Ray&) {
    SetPressed(true);
    ButtonPressed();
}

void VRButton::OnRelease(bool) {
    SetPressed(false);
    ButtonReleased();
}

void MyVRButton::OnCreate() {
    TouchButton::OnCreate();
    buttonCollider->box = vec3(object().Get<Image>().size, 0);
    netView = object().Find<NetView>();
    // Without a NetView nothing is heard from others, and the button works locally.
    if (!netView) return;
    netView->On("TriggerEnterSimulate").Add(this, &MyVRButton::OnPressCall);
    netView->On("TriggerExitSimulate").Add(this, &MyVRButton::OnReleaseCall);
}

bool MyVRButton::Heard(const NetCall& call) const {
    if (netView->Counts(call, pressedBy)) return true;
    log::Warning("Participant {} sent '{}' for '{}', which only {} presses; dropped", call.sender,
                 call.name, object().name(),
                 pressedBy == Caller::Master ? "the room's master" : "its owner");
    return false;
}

// A button that is switched off under the finger never hears it leave, and would stay down for
// good.
void MyVRButton::OnDisable() {
    currentColliderCount = 0;
    SetPressed(false);
    buttonImage->color = normalImageColor;
}

void MyVRButton::OnTriggerEnter(Collider& other) {
    if (!running()) return;
    // Counted before the test for a press, because the exit lowers the count for every collider,
    // whether it pressed or not.
    ++currentColliderCount;
    if (!Presses(other)) return;
    TellOthers(netView, "TriggerEnterSimulate");
    TriggerEnterSimulate();
}

void MyVRButton::OnTriggerExit(Collider&) {
    if (!running() || currentColliderCount == 0) return;
    // With two fingers in, the first to leave takes the count from 2 to 1 and the button stays
    // down; the second takes it to 0 and releases. Without MultiColliderPress the release is left
    // to the timer.
    if (--currentColliderCount > 0 || !MultiColliderPress) return;
    TellOthers(netView, "TriggerExitSimulate");
    TriggerExitSimulate();
}

// The ray's trigger presses as a finger does, and lets go as the last finger would.
void MyVRButton::OnPress(const Ray&) {
    TellOthers(netView, "TriggerEnterSimulate");
    TriggerEnterSimulate();
}

void MyVRButton::OnRelease(bool) {
    // A finger still inside keeps the button down when the ray lets go.
    if (currentColliderCount > 0 || !MultiColliderPress || !IsPresssed()) return;
    TellOthers(netView, "TriggerExitSimulate");
    TriggerExitSimulate();
}

void MyVRButton::TriggerEnterSimulate() {
    // A second finger or a repeated call finds the button down, so ButtonPressed is raised once a
    // press.
    if (IsPresssed()) return;
    SetPressed(true);
    ButtonPressed();
    if (!MultiColliderPress) ReleaseLater();
}

void MyVRButton::TriggerExitSimulate() {
    // A release may come from another participant while colliders are still inside. Their later
    // exits then find a count of zero and do nothing.
    currentColliderCount = 0;
    SetPressed(false);
    ButtonReleased();
}

Task MyVRButton::ReleaseLater() {
    co_await Delay(kSelfReleaseTime);
    TriggerExitSimulate();
}

}  // namespace varnel
