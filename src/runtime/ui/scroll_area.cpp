/*
 * Scrolls a column of rows by moving `content` up behind a fixed window. The offset is kept
 * nowhere but in the content's local y, and drag, scroll and `SetVerticalPosition` change it
 * through `SetOffset`, which clamps it. Each late update lays out the active rows, clamps the
 * offset again and derives the thumb from the result.
 */
#include "runtime/ui/scroll_area.h"

namespace varnel {
namespace {

// Cuts off what lies outside the area's image.
class Mask : public Graphic {
public:
    void Paint(Layout& layout, QuadList&) const override {
        const vec4 window = layout.Rectangle(size);
        // Both corners are clamped into the clip already in force, so a mask within a mask can
        // only narrow it, and a window wholly outside it becomes empty.
        layout.clip = glm::clamp(window, vec4(vec2(layout.clip), vec2(layout.clip)),
                                 vec4(layout.clip.z, layout.clip.w, layout.clip.z, layout.clip.w));
    }

    vec2 size{0};
};

}  // namespace

REGISTER_TYPE(ScrollArea);

void ScrollArea::OnCreate() {
    Selectable::OnCreate();
    object().Add<Mask>().size = image().size;
    if (!thumb) return;
    // Read before `PlaceThumb` first overwrites the thumb's place and size.
    trackMiddle_ = thumb->object().localPosition();
    trackLength_ = thumb->size.y;
}

// Ten active rows of 100 in a window 400 high give 600; rows that all fit give 0.
float ScrollArea::travel() const {
    const auto rows = std::ranges::count_if(content->children(), &Object::activeSelf);
    return std::max(0.0F, static_cast<float>(rows) * rowHeight - image().size.y);
}

float ScrollArea::verticalPosition() const {
    return travel() > 0 ? 1 - offset() / travel() : 1;
}

void ScrollArea::SetVerticalPosition(float position) {
    SetOffset((1 - position) * travel());
}

void ScrollArea::SetOffset(float offset) {
    content->SetLocalPosition({content->localPosition().x, std::clamp(offset, 0.0F, travel()), 0});
}

bool ScrollArea::Shows(vec3 point) const {
    return std::abs(PointOf({point, object().forward()}).y) < image().size.y / 2;
}

void ScrollArea::OnPress(const Ray& ray) {
    Selectable::OnPress(ray);
    // Pressed at y 50 with an offset of 100, this is -50; dragging to y 80 then gives an offset of
    // 130.
    dragged_ = PointOf(ray).y - offset();
}

void ScrollArea::OnDrag(const Ray& ray) {
    SetOffset(PointOf(ray).y - dragged_);
}

void ScrollArea::OnLateUpdate() {
    float y = (image().size.y - rowHeight) / 2;
    for (const auto& row : content->children()) {
        if (!row->activeSelf()) continue;
        row->SetLocalPosition({row->localPosition().x, y, 0});
        y -= rowHeight;
    }
    // Rows may have been hidden since the last frame, which shortens the travel.
    SetOffset(offset());
    if (thumb) PlaceThumb();
}

void ScrollArea::PlaceThumb() {
    // With a window of 400 and a travel of 600, the thumb takes 40% of the track.
    thumb->size.y = trackLength_ * image().size.y / (image().size.y + travel());
    const float rise = (trackLength_ - thumb->size.y) * (verticalPosition() - 0.5F);
    thumb->object().SetLocalPosition(trackMiddle_ + kUp * rise);
}

}  // namespace varnel
