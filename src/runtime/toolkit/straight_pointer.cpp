/*
 * Casts a ray from its object each frame and turns what it meets, together with the trigger, into
 * hover, scroll, press, drag and release calls on a `PointerTarget`. `target_` is what the ray is
 * on now; `pressed_` is what the trigger went down on, and it keeps getting the drag even when the
 * ray has left it. The target is settled before the trigger is read, so a press goes to what this
 * frame's ray hits.
 */
#include "runtime/toolkit/straight_pointer.h"

#include <array>

#include "runtime/core/clock.h"
#include "runtime/toolkit/interactor.h"

namespace varnel {
namespace {

constexpr Color kPlain{0.85F, 0.9F, 0.95F, 0.45F};
constexpr Color kOnTarget{0.35F, 0.85F, 1, 0.9F};
constexpr float kStickRowsPerSecond = 6;

}  // namespace

REGISTER_TYPE(StraightPointer);

bool StraightPointer::Hits(const Collider& collider) {
    return !collider.trigger || PointerTarget::Of(collider);
}

void StraightPointer::OnUpdate() {
    const Interactor* hand = Interactor::OnSide(side);
    // A button that both selects and grabs, as a mouse's does, must still select in that frame.
    const bool holding = hand && hand->held();
    // `exchange` yields last frame's value, so holding takes the ray away only from its second
    // frame on.
    const bool free = !(std::exchange(wasHolding_, holding) && holding) && controller().tracked;
    const Ray ray{object().position(), object().forward()};
    const auto hit = free ? Physics::Get().Raycast(ray, kLength, Hits) : std::nullopt;
    SetTarget(hit ? PointerTarget::Of(*hit->collider) : nullptr);
    Hover(hit);
    if (free && (activated() || target_)) {
        beam->Show(std::array{ray.origin, ray.At(hit ? hit->distance : kLength)},
                   target_ ? kOnTarget : kPlain);
    } else {
        beam->Hide();
    }

    // The wheel's rows are taken as they come, but the stick is a rate: at 1 for half a second, it
    // gives 3 rows.
    const float rows =
        Input::Get().frame().scroll + controller().stick.y * kStickRowsPerSecond * FrameTime();
    if (target_ && rows != 0) target_->OnScroll(rows);
    const auto change = trigger_.Update(controller().trigger);
    if (change == AnalogSwitch::Change::Pressed) {
        pressed_ = target_;
        if (pressed_) pressed_->OnPress(ray);
        Select();
    } else if (change == AnalogSwitch::Change::Released) {
        Release();
    } else if (pressed_) {
        pressed_->OnDrag(ray);
    }
}

void StraightPointer::OnDisable() {
    // With the target cleared first, `Release` passes false, so being disabled in the middle of a
    // press does not count as letting go on the target.
    SetTarget(nullptr);
    Release();
    Pointer::OnDisable();
}

void StraightPointer::SetTarget(PointerTarget* target) {
    if (target == target_.get()) return;
    if (target_) target_->OnHover(false);
    target_ = target;
    if (target_) target_->OnHover(true);
}

void StraightPointer::Release() {
    // `pressed_` is emptied before the call, so a handler that disables this pointer does not
    // cause a second release.
    if (const Ref pressed = std::exchange(pressed_, nullptr))
        pressed->OnRelease(pressed == target_);
}

}  // namespace varnel
