#pragma once

#include <memory>

#include "runtime/audio/mixer.h"
#include "runtime/scene/component.h"

namespace varnel {

/// Plays one clip at a time. Whether it plays follows the clock, with or without a device.
class AudioSource : public Listed<AudioSource> {
public:
    /// Raised whenever any source starts a clip.
    static inline Event<const AudioSource&> Started;
    /// The words of the narration that is playing now, one clip after another.
    static std::string SpokenNow();
    /// The words of the last narration that played to its end, until a clip with words starts, or
    /// the source that said them is stopped or cut off: what a reader who looked away has missed.
    static std::string SaidLast();

    FIELD(Clip, clip);
    FIELD(float, volume, 1.0F);
    /// Whether it is heard from where its object is.
    FIELD(bool, spatial, false);
    /// What a trace calls this source.
    FIELD(std::string, label, "effects");

    /// Plays `clip` from its start, cutting off what was playing.
    void Play();
    /// Makes `next` the clip and plays it.
    void PlayClip(const Clip& next);
    void Stop();
    bool playing() const;
    /// The words of the clip that it plays, while it does.
    const std::string& words() const;
    SCENE_ACTION(Play);

    bool loop() const { return loop_; }
    /// Switching it off lets the current pass play to its end.
    void SetLoop(bool loop);

protected:
    void OnLateUpdate() override;
    void OnDisable() override {
        Stop();
        Listed::OnDisable();
    }

private:
    std::unique_ptr<Voice> voice_;
    double started_ = 0;
    float length_ = 0;
    std::string words_;
    bool loop_ = false;
};

}  // namespace varnel
