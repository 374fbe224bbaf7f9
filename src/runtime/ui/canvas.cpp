/*
 * Walks the objects below a canvas depth first, a parent before its children, and hands each
 * graphic a layout that adds up the positions and scales on the way down.
 */
#include "runtime/ui/canvas.h"

namespace varnel {
namespace {

void PaintTree(const Object& object, Layout layout, QuadList& quads) {
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // `layout` is this call's own copy, so a clip narrowed here reaches later graphics of this
        // object and its children, but not its siblings.
        if (graphic && graphic->running()) graphic->Paint(layout, quads);
    }
    for (const auto& child : object.children()) {
        const vec2 scale = layout.scale * vec2(child->localScale());
        // A child with its own canvas is left to that canvas's `Paint`.
        if (!child->activeSelf() || scale.x * scale.y <= 0 || child->Find<Canvas>()) continue;
        PaintTree(*child,
                  {layout.origin + layout.scale * vec2(child->localPosition()), scale, layout.clip},
                  quads);
    }
}

}  // namespace

REGISTER_TYPE(Canvas);

void Canvas::Paint(QuadList& quads) const {
    PaintTree(object(), {}, quads);
}

}  // namespace varnel
