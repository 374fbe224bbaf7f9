#include "runtime/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "runtime/audio/sound_stream.h"

namespace varnel {
namespace {

float Loudest(std::span<const float> samples) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

// A feeder is asked before each 10 ms of the mix, and what it gives then is heard in those 10 ms:
// sound that comes between frames waits for nothing.
TEST(Mixer, FeedersSupplyEachTenMillisecondsJustBeforeItIsMixed) {
    const Mixer mixer(SoundOutput::Loopback);
    ASSERT_FALSE(mixer.silent());
    SoundStream stream(Mixer::kLoopbackRate);
    std::vector<double> asked;
    const uint64_t feeder = mixer.AddFeeder([&](double mixed) {
        asked.push_back(mixed);
        // A burst of 10 ms, from 30 ms in.
        if (asked.size() == 4) stream.Append(std::vector<int16_t>(Mixer::kFramesAtOnce, 16'000));
    });

    const std::vector<float> mix = mixer.Listen(0.06F);
    ASSERT_EQ(asked.size(), 6U);
    for (size_t call = 0; call < asked.size(); ++call)
        EXPECT_NEAR(asked[call], 0.01 * static_cast<double>(call), 1e-9);
    EXPECT_NEAR(mixer.mixed(), 0.06, 1e-9);
    const auto part = [&](int from, int to) {
        return std::span(mix).subspan(size_t{2} * Mixer::kFramesAtOnce * from,
                                      size_t{2} * Mixer::kFramesAtOnce * (to - from));
    };
    EXPECT_LT(Loudest(part(0, 3)), 1e-4F);
    EXPECT_GT(Loudest(part(3, 4)), 0.1F);

    mixer.RemoveFeeder(feeder);
    mixer.Listen(0.05F);
    EXPECT_EQ(asked.size(), 6U);
}

}  // namespace
}  // namespace varnel
