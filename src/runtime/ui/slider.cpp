/*
 * Turns the point where a press or drag meets the bar into a value, which `SetValue` clamps, shows
 * as the fill and reports.
 */
#include "runtime/ui/slider.h"

namespace varnel {

REGISTER_TYPE(Slider);

void Slider::Validate() {
    Selectable::Validate();
    // `SetValue` divides by the difference of the two.
    if (minValue >= maxValue) throw Error("a Slider's minValue must be below its maxValue");
    value_ = minValue;
    fill->fillAmount = 0;
}

void Slider::SetValue(float value) {
    value = std::clamp(value, minValue, maxValue);
    fill->fillAmount = (value - minValue) / (maxValue - minValue);
    // `value_` is stored before the event, so a listener reads the new value; setting the same
    // value again raises nothing.
    if (std::exchange(value_, value) != value) onValueChanged(value);
}

void Slider::OnPress(const Ray& ray) {
    Selectable::OnPress(ray);
    OnDrag(ray);
}

void Slider::OnDrag(const Ray& ray) {
    // On a bar 200 wide, x = 50 gives 0.75 of the range.
    SetValue(glm::mix(minValue, maxValue, PointOf(ray).x / image().size.x + 0.5F));
}

}  // namespace varnel
