#include "runtime/audio/audio_source.h"

#include <cmath>

#include "runtime/core/clock.h"

namespace varnel {
namespace {

// The source that said the last words, and those words. It is only compared with the running
// sources, never followed on its own, since it may be gone.
const AudioSource* lastSpeaker = nullptr;
std::string lastWords;

}  // namespace

REGISTER_TYPE(AudioSource);

void AudioSource::Play() {
    // A sound that follows words which have ended, as the blink that shows a part, leaves them
    // standing; one that cuts them off does not.
    if (playing()) {
        Stop();
    } else {
        voice_.reset();
    }
    if (!clip || !running()) return;
    const auto position = spatial ? std::optional(object().position()) : std::nullopt;
    voice_ = std::make_unique<Voice>(*clip.file(), volume, position);
    voice_->SetLooping(loop_);
    started_ = Now();
    length_ = clip.length();
    words_ = clip.words();
    if (!words_.empty()) {
        lastSpeaker = this;
        lastWords = words_;
    }
    Started(*this);
}

void AudioSource::PlayClip(const Clip& next) {
    clip = next;
    Play();
}

void AudioSource::Stop() {
    voice_.reset();
    if (lastSpeaker == this) lastSpeaker = nullptr;
}

bool AudioSource::playing() const {
    return voice_ && (loop_ || Now() < started_ + length_);
}

const std::string& AudioSource::words() const {
    static const std::string nothing;
    return playing() ? words_ : nothing;
}

std::string AudioSource::SpokenNow() {
    std::string spoken;
    for (const AudioSource* source : Running()) {
        if (source->words().empty()) continue;
        if (!spoken.empty()) spoken += ' ';
        spoken += source->words();
    }
    return spoken;
}

std::string AudioSource::SaidLast() {
    for (const AudioSource* source : Running()) {
        if (source == lastSpeaker && source->words().empty()) return lastWords;
    }
    return "";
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
