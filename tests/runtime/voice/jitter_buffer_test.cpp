#include "runtime/voice/jitter_buffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace varnel {
namespace {

constexpr float kTick = 0.01F;

// A device that plays what the buffer gives. A piece is a letter, and one that is made up a dash.
struct Listener {
    void Tick() {
        while (const auto piece = buffer.Take(now, remaining, kTick)) {
            heard += piece->empty() ? '-' : static_cast<char>(piece->front());
            remaining += kPieceSeconds;
        }
        mostRemaining = std::max(mostRemaining, remaining);
        remaining = std::max(0.0F, remaining - kTick);
        now += kTick;
    }

    JitterBuffer buffer;
    std::string heard;
    double now = 0;
    float remaining = 0;
    float mostRemaining = 0;
};

// Letters arrive, and each space is one piece's time. What is made up after the end is left out.
std::string Heard(const std::string& arrivals) {
    Listener listener;
    for (const char letter : arrivals + std::string(40, ' ')) {
        if (letter != ' ') {
            listener.buffer.Put(letter, {static_cast<uint8_t>(letter)});
        } else {
            listener.Tick();
            listener.Tick();
        }
    }
    EXPECT_EQ(listener.remaining, 0) << "It goes on making up sound";
    return listener.heard.substr(0, listener.heard.find_last_not_of('-') + 1);
}

TEST(JitterBuffer, PlaysInOrderAndCoversForWhatIsMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"a b c d e f g h", "abcdefgh"},
        {"b a c d e  gf h", "abcdefgh"},
        {"a ab c d e ea f g h", "abcdefgh"},
        // A microphone hands its sound over in lumps.
        {"ab   cde  fg   hij  kl   mno", "abcdefghijklmno"},
        {"a b c d e  g h i j", "abcde-ghij"},
        {"a b c d e    i j k l", "abcde---ijkl"},
        // One that comes after its place was covered is left out, so those after it keep their
        // places: the delay does not grow.
        {"a b c d e  g h i j fk l", "abcde-ghijkl"},
        {"a b c d e      fghijk l m", "abcde----jklm"},
        // The rest of a finished sentence does not start another.
        {"a b c d e                    c", "abcde"},
    };
    for (const auto& [arrivals, expected] : cases)
        EXPECT_THAT(Heard(arrivals), testing::MatchesRegex(expected)) << arrivals;
}

TEST(JitterBuffer, AFloodOfAnyNumbersLeavesNoBacklog) {
    Listener listener;
    std::mt19937 random(1);
    for (int32_t tick = 0, rising = 0; tick < 2000; ++tick) {
        for (int i = 0; i < 50; ++i) {
            const int32_t wild[] = {INT32_MAX, INT32_MIN, static_cast<int32_t>(random())};
            listener.buffer.Put(tick < 1000 ? ++rising : wild[random() % 3], {'x'});
        }
        listener.Tick();
    }
    EXPECT_LT(listener.mostRemaining, 0.35F);

    for (int tick = 0; tick < 600; ++tick) listener.Tick();
    listener.heard.clear();
    listener.buffer.Put(7, {'a'});
    for (int tick = 0; tick < 10; ++tick) listener.Tick();
    EXPECT_THAT(listener.heard, testing::StartsWith("a"));
}

}  // namespace
}  // namespace varnel
