#include "runtime/audio/audio_source.h"

#include <cmath>

#include "runtime/core/clock.h"

namespace varnel {

REGISTER_TYPE(AudioSource);

void AudioSource::Play() {
    Stop();
    if (!clip || !running()) return;
    const auto position = spatial ? std::optional(object().position()) : std::nullopt;
    voice_ = std::make_unique<Voice>(*clip.file(), volume, position);
    voice_->SetLooping(loop_);
    started_ = Now();
    length_ = clip.length();
    Started(*this);
}

void AudioSource::PlayClip(const Clip& next) {
    clip = next;
    Play();
}

void AudioSource::Stop() {
    voice_.reset();
}

bool AudioSource::playing() const {
    return voice_ && (loop_ || Now() < started_ + length_);
}

void AudioSource::SetLoop(bool loop) {
    if (playing()) {
        started_ = Now() - std::fmod(Now() - started_, length_);
        voice_->SetLooping(loop);
    } else {
        Stop();
    }
    loop_ = loop;
}

void AudioSource::OnLateUpdate() {
    if (voice_ && spatial) voice_->SetPosition(object().position());
}

}  // namespace varnel
