#pragma once

#include <vector>

#include "runtime/voice/speech_codec.h"

namespace varnel::bench {

/// A narrated sentence as the microphone would pick it up: mono, at `kSpeechRate`.
std::vector<float> SpokenSamples();

/// A narrated sentence as the recorder would send it: real speech, coded with the participants'
/// own encoder, one piece for each 20 ms.
std::vector<CodedSpeech> SpokenPieces();

}  // namespace varnel::bench
