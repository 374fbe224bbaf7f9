#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/audio/clip.h"
#include "runtime/core/service.h"

namespace varnel {

/// Where the sound goes.
enum class SoundOutput {
    /// The system's device; when there is none, nowhere, with a warning.
    Device,
    /// Into memory, where `Mixer::Listen` fetches it.
    Loopback,
    None,
};

/// A sound that is being played. It stops when this is destroyed.
class Voice {
public:
    /// Without a position it is heard the same wherever the listener is.
    Voice(const SoundFile& sound, float volume, std::optional<vec3> position);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetLooping(bool looping) const;
    void SetPosition(vec3 position) const;

private:
    unsigned source_ = 0;
    unsigned buffer_ = 0;
};

/// Mixes the voices for the listener.
class Mixer : public Service<Mixer> {
public:
    static constexpr int kLoopbackRate = 48'000;

    explicit Mixer(SoundOutput output);
    ~Mixer();

    bool silent() const { return device_ == nullptr; }
    void SetListener(const Pose& head) const;
    /// The next seconds of the loopback mix, as pairs of a left and a right sample.
    std::vector<float> Listen(float seconds) const;

private:
    struct Device;

    std::unique_ptr<Device> device_;
    bool loopback_;
};

}  // namespace varnel
