#pragma once

#include "runtime/ui/canvas.h"

namespace varnel {

/// A coloured box with round corners, a ring, or a picture.
class Image : public Graphic {
public:
    FIELD(vec2, size, 100.0F);
    FIELD(Color, color, 1.0F);
    FIELD(float, cornerRadius, 0.0F);
    /// Above zero, it is a ring of this thickness.
    FIELD(float, ring, 0.0F);
    /// The share that shows: of a box from the left, of a ring clockwise from the top.
    FIELD(float, fillAmount, 1.0F);
    FIELD(std::shared_ptr<const Texture>, sprite);

    /// Multiplies the colour's light; a button uses it to answer the pointer.
    float brightness = 1;

    void Paint(Layout& layout, QuadList& quads) const override;
};

}  // namespace varnel
