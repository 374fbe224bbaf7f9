#include "runtime/voice/speech_player.h"

#include "runtime/core/clock.h"

namespace varnel {

void SpeechPlayer::Play(vec3 position) {
    stream_.SetPosition(position);
    while (const auto piece = buffer_.Take(Now(), stream_.Remaining(), FrameTime()))
        stream_.Append(decoder_.Decode(*piece));
}

}  // namespace varnel
