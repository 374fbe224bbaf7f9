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
    /// A frame of so many seconds, at whose start the buffer is asked for what to play.
    void Tick(float seconds = kTick) {
        while (const auto piece = buffer.Take(now, remaining, kTick)) {
            heard += piece->empty() ? '-' : static_cast<char>(piece->front());
            if (!piece->empty()) startedAt.push_back(now + remaining);
            remaining += kPieceSeconds;
        }
        mostRemaining = std::max(mostRemaining, remaining);
        remaining = std::max(0.0F, remaining - seconds);
        now += seconds;
    }

    JitterBuffer buffer;
    std::string heard;
    /// When each piece that came started to play.
    std::vector<double> startedAt;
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

// A frame so long that the mixer ran dry puts off the rest of the sentence; the pause after it
// gives that back, so the next sentence is as close behind the speaker as the first.
TEST(JitterBuffer, GivesBackInThePauseWhatALongFramePutOff) {
    Listener listener;
    std::vector<double> saidAt;
    int32_t sequence = 0;
    const auto say = [&](int pieces) {
        for (int piece = 0; piece < pieces; ++piece, ++sequence) {
            listener.buffer.Put(sequence, {'x'});
            saidAt.push_back(listener.now);
            listener.Tick();
            listener.Tick();
        }
    };
    const auto delay = [&](size_t piece) { return listener.startedAt.at(piece) - saidAt[piece]; };

    say(20);
    constexpr float kLongFrame = 0.2F;
    // What is said meanwhile is there at the next frame.
    const double longFrameStarts = listener.now;
    listener.Tick(kLongFrame);
    for (double at = longFrameStarts; at < listener.now - 1e-6; at += kPieceSeconds, ++sequence) {
        listener.buffer.Put(sequence, {'x'});
        saidAt.push_back(at);
    }
    say(20);
    sequence += 50;
    for (int tick = 0; tick < 100; ++tick) listener.Tick();
    const size_t second = listener.startedAt.size();
    say(20);
    for (int tick = 0; tick < 20; ++tick) listener.Tick();

    EXPECT_GT(delay(second - 1), delay(0) + kLongFrame / 2);
    EXPECT_NEAR(delay(second + 10), delay(10), 0.005);
    EXPECT_EQ(listener.startedAt.size(), saidAt.size()) << listener.heard;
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
