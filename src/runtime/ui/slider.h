#pragma once

#include "runtime/ui/selectable.h"

namespace varnel {

/// A bar that shows a value within a range, and that the user can drag if it is interactable.
class Slider : public Selectable {
public:
    /// The image whose fill amount shows the value.
    FIELD(Ref<Image>, fill);
    FIELD(float, minValue, 0.0F);
    FIELD(float, maxValue, 1.0F);
    FIELD(Event<float>, onValueChanged);

    float value() const { return value_; }
    void SetValue(float value);
    SCENE_ACTION(SetValue);

    void Validate() override;
    void OnPress(const Ray& ray) override;
    void OnDrag(const Ray& ray) override;

private:
    float value_ = 0;
};

}  // namespace varnel
