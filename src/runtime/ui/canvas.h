#pragma once

#include "runtime/render/sheet.h"

namespace varnel {

/// Where an element lands on its canvas.
struct Layout {
    /// The rectangle of something this large, centred on the element.
    vec4 Rectangle(vec2 size) const {
        return {origin - size * scale * 0.5F, origin + size * scale * 0.5F};
    }

    vec2 origin{0};
    vec2 scale{1};
    vec4 clip = Quad().clip;
};

/// Something drawn on the canvas that it stands below, centred on its object.
class Graphic : public Component {
public:
    /// It may narrow `layout.clip` for the objects below it.
    virtual void Paint(Layout& layout, QuadList& quads) const = 0;
};

/// A flat panel in the world, which draws the graphics on and below its object in their order.
/// Elements are moved and scaled within its plane. Panels are laid out in millimetres, so a canvas
/// has the scale 0.001.
class Canvas : public Sheet {
public:
    void Paint(QuadList& quads) const override;
};

}  // namespace varnel
