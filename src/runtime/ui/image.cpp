/*
 * Adds a single quad for the element: a ring goes before a picture, and a picture before a plain
 * box.
 */
#include "runtime/ui/image.h"

namespace varnel {

REGISTER_TYPE(Image);

void Image::Paint(Layout& layout, QuadList& quads) const {
    if (color.a <= 0 || fillAmount <= 0) return;
    const Quad::Kind kind = ring > 0 ? Quad::Ring : sprite ? Quad::Image : Quad::Box;
    // Brightness is applied after `Linear` and leaves the alpha alone. `radius` carries a ring's
    // thickness or a box's corners, and follows the horizontal scale only.
    quads.Add({.rectangle = layout.Rectangle(size),
               .color = Linear(color) * vec4(vec3(brightness), 1),
               .clip = layout.clip,
               .kind = static_cast<float>(kind),
               .radius = (ring > 0 ? ring : cornerRadius) * layout.scale.x,
               .fill = fillAmount >= 1 ? 2 : fillAmount},
              sprite);
}

}  // namespace varnel
