#pragma once

#include "runtime/ui/selectable.h"

namespace varnel {

/// A window, as large as its `Image`, on a column of rows. It is dragged, or scrolled with the
/// stick or the mouse wheel.
class ScrollArea : public Selectable {
public:
    /// Its children are the rows; the area puts them below each other.
    FIELD(Ref<Object>, content);
    FIELD(float, rowHeight, 100.0F);
    /// It shows which share is in view. Its place and size in the file are those of its track.
    FIELD(Ref<Image>, thumb);

    /// From 1 with the first row at the top to 0 with the last at the bottom.
    float verticalPosition() const;
    void SetVerticalPosition(float position);
    /// Whether a point of the world lies within the window's height.
    bool Shows(vec3 point) const;

    void OnPress(const Ray& ray) override;
    void OnDrag(const Ray& ray) override;
    void OnScroll(float rows) override { SetOffset(offset() - rows * rowHeight); }
    SCENE_ACTION(OnScroll);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    float depth() const override { return 4; }
    void ShowState() override {}

private:
    /// How far the content has been moved up, and the most that it can be.
    float offset() const { return content->localPosition().y; }
    float travel() const;
    void SetOffset(float offset);
    void PlaceThumb();

    float dragged_ = 0;
    vec3 trackMiddle_{0};
    float trackLength_ = 0;
};

}  // namespace varnel
