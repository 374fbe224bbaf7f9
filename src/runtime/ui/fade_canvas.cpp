/*
 * Each change of the animator starts a tween of the image's alpha toward 0 or 1, in place of the
 * one under way.
 */
#include "runtime/ui/fade_canvas.h"

namespace varnel {

REGISTER_TYPE(FadeCanvas);

void FadeCanvas::OnCreate() {
    object().Get<Animator>().Changed.Add(this, &FadeCanvas::Follow);
}

void FadeCanvas::Follow() {
    float& alpha = object().Get<Image>().color.a;
    const float to = object().Get<Animator>().GetBool("Fade") ? 0 : 1;
    // `from` is copied now, so a fade turned round at alpha 0.4 goes on from 0.4 without a jump.
    const auto apply = [&alpha, from = alpha, to](float t) { alpha = glm::mix(from, to, t); };
    fade_.Kill();
    fade_ = Tween(*this, {duration, [apply] { return apply; }});
}

}  // namespace varnel
