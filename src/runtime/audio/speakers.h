#pragma once

#include <cstdint>

namespace varnel {

/// The system's sound output, fed with a mix a few milliseconds at a time on the sound library's
/// own thread. A short buffer keeps what is heard close behind what is mixed, which speech needs:
/// the mixing library's own output holds some 50 ms.
class Speakers {
public:
    /// Takes so many frames of interleaved stereo floats into `samples`.
    using Render = void (*)(void* user, float* samples, int frames);

    /// Whether it `opened` can be asked; when there is no device, nothing is played.
    Speakers(int sampleRate, int framesAtOnce, Render render, void* user);
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    /// Once it is gone, `render` is not called again.
    ~Speakers();

    bool opened() const { return device_ != 0; }
    /// How many frames the device asks for at once.
    int framesAtOnce() const { return framesAtOnce_; }

private:
    static void Fill(void* self, uint8_t* bytes, int size);

    Render render_;
    void* user_;
    uint32_t device_ = 0;
    int framesAtOnce_ = 0;
};

}  // namespace varnel
