#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace varnel {

/// The system's microphone, in mono. It is open for as long as this exists, and hands on what it
/// picks up as soon as the device has it, on the sound library's own thread: so what is said does
/// not wait for the next frame, however long frames take.
class Microphone {
public:
    /// Takes samples from -1 to 1.
    using Listener = std::function<void(std::span<const float>)>;

    /// When there is none it warns, and hands on nothing.
    Microphone(int sampleRate, Listener listener);
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    /// Once it is gone, the listener is not called again.
    ~Microphone();

private:
    static void Captured(void* self, uint8_t* bytes, int size);

    Listener listener_;
    uint32_t device_ = 0;
};

}  // namespace varnel
