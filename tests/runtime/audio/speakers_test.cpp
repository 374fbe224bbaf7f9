#include "runtime/audio/speakers.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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

constexpr int kRate = 48'000;

// The sound library's disk driver stands in for a sound card: it asks for sound as a card would,
// and writes what it is given to a file. Tests run side by side, so each process has its own.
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

    /// The first so many samples that the card has been given, as soon as it has had them.
    std::vector<float> Written(size_t samples) const {
        const auto bytes = samples * sizeof(float);
        for (std::error_code error; std::filesystem::file_size(file, error) < bytes || error;)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::vector<float> written(samples);
        std::ifstream(file, std::ios::binary)
            .read(reinterpret_cast<char*>(written.data()), static_cast<std::streamsize>(bytes));
        return written;
    }

    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / fmt::format("varnel-speakers-{}.raw", getpid());
};

// A sample of a ramp that never comes to silence.
float Ramp(int frame) {
    return static_cast<float>(frame % 1000 + 1) / 1000;
}

// What is heard follows what is mixed by no more than 10 ms, and is what was mixed, in order.
TEST_F(SpeakersTest, AskForTenMillisecondsAtATimeAndPlayWhatTheyAreGiven) {
    struct Asked {
        int most = 0;
        int frames = 0;
    } asked;
    const auto render = [](void* user, float* samples, int frames) {
        auto& asked = *static_cast<Asked*>(user);
        asked.most = std::max(asked.most, frames);
        for (int frame = 0; frame < frames; ++frame, ++asked.frames) {
            samples[2 * frame] = Ramp(asked.frames);
            samples[2 * frame + 1] = -Ramp(asked.frames);
        }
    };
    constexpr int kFrames = 4800;
    std::vector<float> written;
    {
        const Speakers speakers(kRate, 480, render, &asked);
        ASSERT_TRUE(speakers.opened());
        EXPECT_EQ(speakers.framesAtOnce(), 480);
        written = Written(4 * kFrames);
    }
    EXPECT_LE(asked.most, 480);
    // The card may have played silence before it was started.
    const auto start = std::ranges::find_if(written, [](float sample) { return sample != 0; });
    ASSERT_GE(written.end() - start, 2 * kFrames);
    for (int frame = 0; frame < kFrames; ++frame) {
        ASSERT_EQ(start[2 * frame], Ramp(frame)) << "frame " << frame;
        ASSERT_EQ(start[2 * frame + 1], -Ramp(frame)) << "frame " << frame;
    }
}

TEST_F(SpeakersTest, CarryTheMixersSoundToTheSystemsOutput) {
    const Mixer mixer(SoundOutput::Device);
    ASSERT_FALSE(mixer.silent());
    SoundStream stream(kRate);
    std::vector<int16_t> tone(4800);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<int16_t>(16'000 * std::sin(2 * std::numbers::pi * 440 * i / kRate));
    stream.Append(tone);
    // The tone is played at once: it is within the first second that the card is given.
    const auto loud = [](float sample) { return std::abs(sample) > 0.1F; };
    bool heard = false;
    for (size_t samples = 2 * tone.size(); !heard && samples <= 2 * kRate; samples += tone.size())
        heard = std::ranges::any_of(Written(samples), loud);
    EXPECT_TRUE(heard);
}

}  // namespace
}  // namespace varnel
