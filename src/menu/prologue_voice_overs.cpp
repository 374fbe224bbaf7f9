/*
 * Plays two welcome clips from one coroutine, which checks `cancellationRequest` before each clip.
 * A stop thus silences the clip in progress and also holds back a later one.
 */
#include "menu/prologue_voice_overs.h"

#include <cmath>

#include "runtime/core/clock.h"

namespace varnel::MainMenu {
namespace {

constexpr double kLeadIn = 0.5;
constexpr double kGap = 2;

}  // namespace

REGISTER_TYPE(PrologueVoiceOvers);

void PrologueVoiceOvers::Validate() {
    if (clips.size() < 2) throw Error("the prologue needs two clips");
    audioSource = object().Get<AudioSource>();
}

Task PrologueVoiceOvers::PlayVoiceOverSet() {
    if (std::exchange(hasPlayed, true)) co_return;
    cancellationRequest = false;
    // Counted from the call, not from the end of the lead-in: a clip of 7.8 s gives 7 + 2 = 9 s,
    // so it ends at 8.3 s and the second follows 0.7 s later.
    const double second = Now() + std::floor(clips[0].length()) + kGap;
    co_await Delay(kLeadIn);
    if (!cancellationRequest) audioSource->PlayClip(clips[0]);
    co_await Until(second);
    if (!cancellationRequest) audioSource->PlayClip(clips[1]);
}

void PrologueVoiceOvers::StopVoiceOverSet() {
    audioSource->Stop();
    cancellationRequest = true;
}

}  // namespace varnel::MainMenu
