#pragma once

#include <vector>

namespace varnel {

/// The system's microphone, in mono. It is open for as long as this exists.
class Microphone {
public:
    /// When there is none it warns, and reads nothing.
    explicit Microphone(int sampleRate);
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    ~Microphone();

    /// What it has picked up since the last call, from -1 to 1.
    std::vector<float> Read() const;

private:
    void* device_ = nullptr;
};

}  // namespace varnel
