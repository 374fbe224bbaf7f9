#include "runtime/audio/speakers.h"

#include <SDL.h>

namespace varnel {
namespace {

constexpr int kChannels = 2;

}  // namespace

Speakers::Speakers(int sampleRate, int framesAtOnce, Render render, void* user)
    : render_(render), user_(user) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = static_cast<Uint16>(framesAtOnce);
    wanted.callback = &Speakers::Fill;
    wanted.userdata = this;
    // The library converts this into whatever the device plays, and asks for as much at a time.
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    framesAtOnce_ = got.samples;
    SDL_PauseAudioDevice(device_, 0);
}

Speakers::~Speakers() {
    if (device_ == 0) return;
    // This waits for `render` to return.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::Fill(void* self, uint8_t* bytes, int size) {
    const auto& speakers = *static_cast<Speakers*>(self);
    speakers.render_(speakers.user_, reinterpret_cast<float*>(bytes),
                     size / static_cast<int>(kChannels * sizeof(float)));
}

}  // namespace varnel
