#pragma once

#include "runtime/render/mesh_renderer.h"
#include "runtime/toolkit/animator.h"

namespace varnel {

/// Works the canvas that darkens the view for a teleport.
class FadeController : public Component {
public:
    /// Without one, that of the child named "FadeOutCanvas".
    FIELD(Ref<Animator>, animator);

    /// Brings the dark canvas in.
    void FadeIn() { SetFaded(false); }
    /// Takes it away again.
    void FadeOut() { SetFaded(true); }

    bool hasFaded = false;

protected:
    void OnCreate() override;

private:
    void SetFaded(bool faded);
};

/// Fades the model of its object between see-through and a solid colour.
class Fader : public Component {
public:
    /// Raised in each frame of a fade after the first.
    FIELD(Event<>, FadeingEffect);
    FIELD(float, fadeDuration, 2.0F);
    FIELD(Color, fadeColor, 0.0F, 0.0F, 0.0F, 1.0F);

    void FadeIn() { Fade(1, 0); }
    void FadeOut() { Fade(0, 1); }
    Task Fade(float alphaIn, float alphaOut);
    SCENE_ACTION(FadeIn);
    SCENE_ACTION(FadeOut);

protected:
    void OnStart() override { rend = object().Find<MeshRenderer>(); }

private:
    void SetAlpha(float alpha);

    Ref<MeshRenderer> rend = Ref<MeshRenderer>::ForField("rend");
};

}  // namespace varnel
