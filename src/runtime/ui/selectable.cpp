/*
 * Turns the events of a ray and the contacts of a fingertip into one sequence of press, drag and
 * release. A ray clicks when it is released, a finger as soon as it touches. `finger_` holds the
 * one collider that is pressing from its entry to its exit, and others are ignored meanwhile.
 * `ShowState` derives the brightness from `pressed_` and `hovers_`, so it is called after either
 * changes.
 */
#include "runtime/ui/selectable.h"

#include <glm/matrix.hpp>

#include "runtime/toolkit/interactor.h"
#include "runtime/ui/scroll_area.h"

namespace varnel {
namespace {

constexpr float kHoverBrightness = 1.5F;
constexpr float kPressedBrightness = 0.6F;
constexpr float kSlowestPush = 0.01F;
constexpr float kFastestPush = 2;
constexpr float kWidestPush = 60;

// A hand that carries something does not press what it brushes against, nor one that presses only
// by a click.
const Interactor* FreeHandOf(const Collider& collider) {
    for (const Interactor* hand : Interactor::Running()) {
        if (hand->fingertip.get() == &collider && !hand->held() && hand->presses) return hand;
    }
    return nullptr;
}

ScrollArea* AreaAbove(const Object& object) {
    // The search starts at the parent, so that a `ScrollArea` is tested against an area around it
    // rather than against itself.
    return object.parent() ? object.parent()->FindInParents<ScrollArea>() : nullptr;
}

}  // namespace

// Needs the image that `Validate` looks up, since the trigger takes its size.
void Selectable::OnCreate() {
    auto volume = std::make_unique<Collider>();
    volume->box = vec3(image().size, depth());
    volume->trigger = true;
    object().Attach(std::move(volume));
}

void Selectable::OnDisable() {
    finger_ = nullptr;
    // A release that comes after this finds nothing pressed and does not click.
    pressed_ = false;
    ShowState();
}

bool Selectable::Exposed() const {
    const ScrollArea* area = AreaAbove(object());
    // The object's position decides: a row whose position has left the window cannot be pressed,
    // even if its edge still shows.
    return interactable && (!area || area->Shows(object().position()));
}

void Selectable::OnHover(bool entered) {
    // A count rather than a flag: when one of two rays leaves, the element stays lit for the
    // other.
    hovers_ += entered ? 1 : -1;
    ShowState();
}

void Selectable::OnPress(const Ray&) {
    pressed_ = true;
    ShowState();
}

void Selectable::OnRelease(bool clicked) {
    // Cleared before `Click`, so that a handler already finds the element released.
    const bool wasPressed = std::exchange(pressed_, false);
    ShowState();
    if (clicked && wasPressed) Click();
}

void Selectable::OnScroll(float rows) {
    if (ScrollArea* area = AreaAbove(object())) area->OnScroll(rows);
}

void Selectable::ShowState() {
    image().brightness = pressed_ ? kPressedBrightness : hovers_ > 0 ? kHoverBrightness : 1;
}

vec2 Selectable::PointOf(const Ray& ray) const {
    const mat4 toLocal = glm::inverse(object().matrix());
    const vec3 origin = toLocal * vec4(ray.origin, 1);
    const vec3 direction = toLocal * vec4(ray.direction, 0);
    // The plane is z = 0 in local space: from (0, 0, 100) along (0.1, 0, -1) the ray meets it at x
    // = 10. A ray that runs along the plane or away from it would divide by zero or hit behind its
    // origin, so the origin's own x and y are used.
    return direction.z < -1e-6F ? origin - direction * (origin.z / direction.z) : origin;
}

Ray Selectable::FingerRay() const {
    return {finger_->pose().position, object().forward()};
}

// Only a finger that is pushed in from the front presses: not one that sweeps past or comes through
// from behind, nor one that a panel appears round.
void Selectable::OnTriggerEnter(Collider& other) {
    if (finger_ || !running() || !Exposed() || !FreeHandOf(other) || !other.body()) return;
    const vec3 velocity = other.body()->velocity;
    const float speed = glm::length(velocity);
    // The speed is tested first, so that no angle is taken from a velocity close to zero.
    if (speed < kSlowestPush || speed > kFastestPush ||
        AngleBetween(velocity, object().forward()) > kWidestPush)
        return;
    finger_ = other;
    OnPress(FingerRay());
    Click();
}

void Selectable::OnTriggerStay(Collider& other) {
    if (finger_.get() == &other) OnDrag(FingerRay());
}

void Selectable::OnTriggerExit(Collider& other) {
    if (finger_.get() != &other) return;
    finger_ = nullptr;
    // The click was given on entry; passing true would click a second time.
    OnRelease(false);
}

}  // namespace varnel
