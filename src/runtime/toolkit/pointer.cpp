/*
 * Remembers what the ray points at and raises events from the difference between one hit and the
 * next.
 */
#include "runtime/toolkit/pointer.h"

namespace varnel {

void Pointer::Activate(bool on) {
    if (on == activated_) return;
    // This must come before the flag is cleared, since Hover does nothing once the pointer is off.
    // Exited therefore precedes Deactivated, which gets an empty target.
    if (!on) Hover(std::nullopt);
    activated_ = on;
    on ? Activated(hovered_) : Deactivated(hovered_);
}

void Pointer::OnDisable() {
    Hover(std::nullopt);
    if (beam) beam->Hide();
}

void Pointer::Hover(const std::optional<RayHit>& hit) {
    if (!activated_) return;
    const PointerEventData now =
        hit ? PointerEventData{hit->collider, hit->point} : PointerEventData{};
    const PointerEventData before = std::exchange(hovered_, now);
    if (now.target != before.target) {
        if (before.target) Exited(before);
        if (now.target) Entered(now);
    }
    if (now.target && now.point != before.point) HoverChanged(now);
}

void Pointer::SelectDirectly(Ref<Object> target, vec3 point) {
    if (activated_ && target) Selected(PointerEventData{std::move(target), point});
}

void Pointer::Select() {
    // Handlers get a copy, because one that switches the pointer off overwrites hovered_.
    if (activated_ && hovered_.target) Selected(PointerEventData(hovered_));
}

}  // namespace varnel
