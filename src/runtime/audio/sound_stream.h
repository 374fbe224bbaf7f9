#pragma once

#include <cstdint>
#include <span>

#include "runtime/core/math.h"

namespace varnel {

/// A mono sound that is played from a place while it is still being made. It is fainter from afar,
/// but never too faint to follow. It needs a mixer that is not silent.
class SoundStream {
public:
    explicit SoundStream(int sampleRate);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    ~SoundStream();

    void SetPosition(vec3 position) const;
    void Append(std::span<const int16_t> samples);
    /// The seconds that are still to be mixed.
    float Remaining() const;

private:
    void DeletePlayed();
    int Query(int property) const;

    int sampleRate_;
    unsigned source_ = 0;
    int queuedSamples_ = 0;
};

}  // namespace varnel
