#pragma once

#include <cstdint>
#include <functional>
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

/// Mixes the voices for the listener. The mix is made 10 ms at a time, as the output asks for it.
class Mixer : public Service<Mixer> {
public:
    static constexpr int kLoopbackRate = 48'000;
    /// How much is mixed at once: 10 ms.
    static constexpr int kFramesAtOnce = 480;
    static constexpr float kSecondsAtOnce = float{kFramesAtOnce} / kLoopbackRate;

    /// Supplies sound just before each 10 ms are mixed, on the thread that mixes them: the
    /// output's own, or the caller of `Listen`. It is given the seconds mixed so far. So a sound
    /// that arrives between frames is heard without waiting for the next frame.
    using Feeder = std::function<void(double mixed)>;

    explicit Mixer(SoundOutput output);
    ~Mixer();

    bool silent() const { return device_ == nullptr; }
    void SetListener(const Pose& head) const;
    /// The next seconds of the loopback mix, as pairs of a left and a right sample.
    std::vector<float> Listen(float seconds) const;

    /// The feeder is called until it is removed; a silent mixer never calls it.
    uint64_t AddFeeder(Feeder feeder) const;
    /// Once this returns, the feeder is not called again.
    void RemoveFeeder(uint64_t feeder) const;
    /// The seconds mixed so far, by the output's clock. It may be read on any thread.
    double mixed() const;

private:
    struct Device;

    std::unique_ptr<Device> device_;
    bool loopback_;
};

}  // namespace varnel
