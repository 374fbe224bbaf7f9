#include "runtime/audio/speakers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "runtime/audio/mixer.h"
#include "runtime/audio/sound_stream.h"

namespace varnel {
namespace {

// The sound library's disk driver stands in for a sound card: it asks for sound as a card would,
// and writes what it is given to a file.
class SpeakersTest : public testing::Test {
protected:
    SpeakersTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~SpeakersTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove(file);
    }

    /// Waits, for five seconds at most, until the card has been given a sample that loud.
    bool Played(float loudness) const {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < limit) {
            std::ifstream written(file, std::ios::binary);
            for (float sample = 0; written.read(reinterpret_cast<char*>(&sample), sizeof sample);)
                if (std::abs(sample) >= loudness) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / "varnel-speakers.raw";
};

// What is heard follows what is mixed by no more than that: the output asks for 10 ms at a time.
TEST_F(SpeakersTest, AskForTenMillisecondsAtATime) {
    struct Asked {
        std::atomic<int> calls = 0;
        std::atomic<int> most = 0;
    } asked;
    {
        const auto render = [](void* user, float* samples, int frames) {
            auto& asked = *static_cast<Asked*>(user);
            ++asked.calls;
            asked.most = std::max(asked.most.load(), frames);
            std::fill(samples, samples + 2 * frames, 0.5F);
        };
        const Speakers speakers(48'000, render, &asked);
        ASSERT_TRUE(speakers.opened());
        EXPECT_TRUE(Played(0.5F));
    }
    EXPECT_GT(asked.calls, 0);
    EXPECT_LE(asked.most, 480);
}

TEST_F(SpeakersTest, CarryTheMixersSoundToTheSystemsOutput) {
    const Mixer mixer(SoundOutput::Device);
    ASSERT_FALSE(mixer.silent());
    SoundStream stream(48'000);
    std::vector<int16_t> tone(4800);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<int16_t>(16'000 * std::sin(2 * std::numbers::pi * 440 * i / 48'000));
    stream.Append(tone);
    EXPECT_TRUE(Played(0.1F));
}

}  // namespace
}  // namespace varnel
