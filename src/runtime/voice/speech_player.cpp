#include "runtime/voice/speech_player.h"

#include <cmath>

#include "runtime/core/clock.h"

namespace varnel {
namespace {

// In seconds. A long frame is soon followed by another, so it is kept in mind for a while.
constexpr float kFrameMemory = 2;

}  // namespace

void SpeechPlayer::Play(vec3 position) {
    stream_.SetPosition(position);
    longFrame_ = std::max(FrameTime(), longFrame_ * std::exp(-FrameTime() / kFrameMemory));
    while (const auto piece = buffer_.Take(Now(), stream_.Remaining(), longFrame_))
        stream_.Append(decoder_.Decode(*piece));
}

}  // namespace varnel
