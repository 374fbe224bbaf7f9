#include "runtime/audio/microphone.h"

#include <SDL.h>

#include "runtime/core/log.h"
#include "runtime/core/quiet_standard_error.h"

namespace varnel {
namespace {

// The device hands its sound over this often: 10 ms, half a piece of speech.
constexpr int kSamplesAtOnce = 480;

}  // namespace

Microphone::Microphone(int sampleRate, Listener listener) : listener_(std::move(listener)) {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning("There is no microphone; the others cannot hear you");
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kSamplesAtOnce;
    wanted.callback = &Microphone::Captured;
    wanted.userdata = this;
    // The library converts whatever the device records into this.
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, &got, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        log::Warning("There is no microphone; the others cannot hear you");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

Microphone::~Microphone() {
    if (device_ == 0) return;
    // This waits for the listener to return.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Microphone::Captured(void* self, uint8_t* bytes, int size) {
    const auto* samples = reinterpret_cast<const float*>(bytes);
    static_cast<Microphone*>(self)->listener_(
        std::span(samples, static_cast<size_t>(size) / sizeof(float)));
}

}  // namespace varnel
