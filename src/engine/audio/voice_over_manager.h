#pragma once

#include <vector>

#include "engine/audio/voice_over_avatar_script.h"
#include "runtime/scene/data_asset.h"

namespace varnel {

/// Voice-overs by their numbers.
class VoiceOverList : public DataAsset {
public:
    FIELD(std::vector<Clip>, audioFiles);
};

/// Has the avatar below it speak the voice-overs of a list, once or over and over.
class VoiceOverManager : public Component {
public:
    FIELD(Ref<VoiceOverList>, voiceOverList);
    /// Spoken for a number that has no clip.
    FIELD(Clip, notFound);
    /// With the number. A repeating voice-over never finishes.
    FIELD(ListenerList<int>, OnVoiceOverFinished);

    void PlayVoiceOver(int index, float delay);
    /// `repeatDuration` is the pause between two playings, in seconds.
    void PlayRepeatingVoiceOver(int index, float repeatDuration, float playDelay);
    void StopVoiceOver();
    void SetPosition(const Ref<Object>& pos) { object().SetPose(pos->pose()); }
    SCENE_ACTION(StopVoiceOver);

protected:
    void OnCreate() override;

private:
    void OnAvatarReportFinished();
    Task RepeatAfterPause();

    std::vector<Clip> audioFiles;
    Ref<VoiceOverAvatarScript> avatar = Ref<VoiceOverAvatarScript>::ForField("avatar");
    int currentlyPlaying = -1;
    bool isRepeating = false;
    float repeatDelay = 0;
    Task rDelay;
};

}  // namespace varnel
