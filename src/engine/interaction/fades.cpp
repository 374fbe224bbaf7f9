/*
 * Two independent ways to fade: FadeController flips the "Fade" flag of an animator, while Fader
 * runs a coroutine that writes a new alpha to its material each frame.
 */
#include "engine/interaction/fades.h"

#include "runtime/core/clock.h"

namespace varnel {

REGISTER_TYPE(FadeController);
REGISTER_TYPE(Fader);

void FadeController::OnCreate() {
    for (Animator* candidate : object().FindAll<Animator>(Hidden::Include)) {
        // An animator set beforehand is kept; otherwise the first match wins.
        if (!animator && candidate->object().name() == "FadeOutCanvas") animator = candidate;
    }
    if (!animator) log::Error("Animator for Fadeout not found, please check XR Rig");
}

void FadeController::SetFaded(bool faded) {
    animator->SetBool("Fade", faded);
    hasFaded = faded;
}

Task Fader::Fade(float alphaIn, float alphaOut) {
    for (float timer = 0; timer <= fadeDuration;) {
        // With 2 seconds from 0 to 1, alpha is 0.25 after half a second. A zero duration goes
        // straight to alphaOut instead of dividing by zero.
        SetAlpha(glm::mix(alphaIn, alphaOut, fadeDuration > 0 ? timer / fadeDuration : 1));
        timer += FrameTime();
        co_await NextFrame();
        FadeingEffect();
    }
    SetAlpha(alphaOut);
}

void Fader::SetAlpha(float alpha) {
    rend->material().SetColor(ColorProperty::_Color, Color(vec3(fadeColor), alpha));
}

}  // namespace varnel
