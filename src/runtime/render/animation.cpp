/*
 * Remembers a clip, its renderer and its starting time, then poses the renderer at each update by
 * the time passed since, until a clip that does not repeat ends.
 */
#include "runtime/render/animation.h"

#include <cmath>

#include "runtime/core/clock.h"

namespace varnel {

REGISTER_TYPE(Animation);

const AnimationClip& Animation::FindClip(const std::string& name) const {
    for (const AnimationClip& candidate : object().Get<MeshRenderer>().model->animations) {
        if (name.empty() || candidate.name == name) return candidate;
    }
    throw Error("The model of '{}' has no animation '{}'", object().name(), name);
}

void Animation::PlayClip(const std::string& name) {
    playing_ = &FindClip(name);
    renderer_ = object().Get<MeshRenderer>();
    started_ = Now();
    renderer_->Animate(*playing_, 0);
}

void Animation::OnEnable() {
    if (playOnEnable) Play();
}

void Animation::OnUpdate() {
    if (!playing_) return;
    const auto time = static_cast<float>(Now() - started_);
    const bool repeats = loop && playing_->length > 0;
    // At 4.5 seconds, a repeating clip of length 2 shows 0.5. One of length 0 counts as not
    // repeating, since `fmod` by 0 gives NaN.
    renderer_->Animate(*playing_, repeats ? std::fmod(time, playing_->length) : time);
    if (!repeats && time >= playing_->length) Stop();
}

}  // namespace varnel
