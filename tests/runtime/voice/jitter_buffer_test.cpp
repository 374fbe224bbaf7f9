#include "runtime/voice/jitter_buffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace varnel {
namespace {

constexpr float kTick = 0.01F;

// A mixer that plays what the buffer gives. A piece is a letter, and one that is made up a dash.
struct Listener {
    void Put(int32_t sequence, CodedSpeech piece) { buffer.Put(sequence, std::move(piece), now); }
    /// So many seconds of the mix, before which the buffer is asked for what to play.
    void Tick(float seconds = kTick) {
        while (const auto piece = buffer.Take(now, remaining, kTick, arrivalGap)) {
            heard += piece->empty() ? '-' : static_cast<char>(piece->front());
            if (!piece->empty()) startedAt.push_back(now + remaining);
            remaining += kPieceSeconds;
        }
        mostRemaining = std::max(mostRemaining, remaining);
        remaining = std::max(0.0F, remaining - seconds);
        now += seconds;
    }

    JitterBuffer buffer;
    /// How long it may be between the times that pieces come.
    float arrivalGap = kTick;
    std::string heard;
    /// When each piece that came started to play.
    std::vector<double> startedAt;
    double now = 0;
    float remaining = 0;
    float mostRemaining = 0;
};

// Letters arrive, and each space is one piece's time. What is made up after the end is left out.
std::string Heard(const std::string& arrivals, float arrivalGap = kTick) {
    Listener listener;
    listener.arrivalGap = arrivalGap;
    for (const char letter : arrivals + std::string(40, ' ')) {
        if (letter != ' ') {
            listener.Put(letter, {static_cast<uint8_t>(letter)});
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
        {"a b c d e  g h i j", "abcde-ghij"},
        {"a b c d e    i j k l", "abcde---ijkl"},
        // One that comes after its place was covered is left out, so those after it keep their
        // places: the delay does not grow.
        {"a b c d e  g h i j fk l", "abcde-ghijkl"},
        {"a b c d e      fghijk l m", "abcde---ijklm"},
        // The rest of a finished sentence does not start another.
        {"a b c d e                    c", "abcde"},
    };
    for (const auto& [arrivals, expected] : cases)
        EXPECT_THAT(Heard(arrivals), testing::MatchesRegex(expected)) << arrivals;
    // Slow frames take in what has come in lumps.
    EXPECT_EQ(Heard("ab   cde  fg   hij  kl   mno", 4 * kPieceSeconds), "abcdefghijklmno");
}

// A desk's frames take in what has come only every 100 ms, but the mixer takes the sound every 10
// ms between them: each sentence starts as soon as what has come will last until the next frame,
// and not a frame later. Sentences start at any point between two frames.
TEST(JitterBuffer, AtADesksFrameRateSpeechIsHeardAsSoonAsItsComingAllows) {
    constexpr int kFrameTicks = 10;
    constexpr int kPieceTicks = 2;
    constexpr int kSentence = 40;
    Listener listener;
    listener.arrivalGap = kFrameTicks * kTick;
    std::vector<double> saidAt;
    for (int offset = 0; offset < kFrameTicks; offset += 3) {
        // A recorder numbers its pieces by the time they are said, in silence too.
        const int start = std::lround(listener.now / kTick) + offset;
        const int32_t first = start / kPieceTicks;
        int32_t put = first;
        const int end = start + kSentence * kPieceTicks + 100;
        for (int tick = start - offset; tick < end; ++tick) {
            const int32_t made = std::clamp((tick - start) / kPieceTicks, 0, kSentence);
            if (tick % kFrameTicks == 0) {
                for (; put < first + made; ++put) listener.Put(put, {'x'});
            }
            listener.Tick();
        }
        for (int piece = 0; piece < kSentence; ++piece)
            saidAt.push_back((start + piece * kPieceTicks) * double{kTick});
    }
    ASSERT_EQ(listener.startedAt.size(), saidAt.size()) << listener.heard;
    // Nothing is covered for but the places after each sentence, before it is known to be over.
    EXPECT_THAT(listener.heard, testing::MatchesRegex("(x{40}-{10})+"));
    for (size_t piece = 0; piece < saidAt.size(); ++piece)
        EXPECT_LE(listener.startedAt[piece] - saidAt[piece], 0.175) << "piece " << piece;
}

// A mix so late that it ran dry puts off the rest of the sentence; the pause after it gives that
// back, so the next sentence is as close behind the speaker as the first.
TEST(JitterBuffer, GivesBackInThePauseWhatALateMixPutOff) {
    Listener listener;
    std::vector<double> saidAt;
    int32_t sequence = 0;
    const auto say = [&](int pieces) {
        for (int piece = 0; piece < pieces; ++piece, ++sequence) {
            listener.Put(sequence, {'x'});
            saidAt.push_back(listener.now);
            listener.Tick();
            listener.Tick();
        }
    };
    const auto delay = [&](size_t piece) { return listener.startedAt.at(piece) - saidAt[piece]; };

    say(20);
    constexpr float kLateMix = 0.2F;
    // What is said meanwhile is there when the mix goes on.
    const double lateMixStarts = listener.now;
    listener.Tick(kLateMix);
    for (double at = lateMixStarts; at < listener.now - 1e-6; at += kPieceSeconds, ++sequence) {
        listener.Put(sequence, {'x'});
        saidAt.push_back(at);
    }
    say(20);
    sequence += 50;
    for (int tick = 0; tick < 100; ++tick) listener.Tick();
    const size_t second = listener.startedAt.size();
    say(20);
    for (int tick = 0; tick < 20; ++tick) listener.Tick();

    EXPECT_GT(delay(second - 1), delay(0) + kLateMix / 2);
    EXPECT_NEAR(delay(second + 10), delay(10), 0.005);
    EXPECT_EQ(listener.startedAt.size(), saidAt.size()) << listener.heard;
}

TEST(JitterBuffer, AFloodOfAnyNumbersLeavesNoBacklog) {
    Listener listener;
    std::mt19937 random(1);
    for (int32_t tick = 0, rising = 0; tick < 2000; ++tick) {
        for (int i = 0; i < 50; ++i) {
            const int32_t wild[] = {INT32_MAX, INT32_MIN, static_cast<int32_t>(random())};
            listener.Put(tick < 1000 ? ++rising : wild[random() % 3], {'x'});
        }
        listener.Tick();
    }
    EXPECT_LT(listener.mostRemaining, 0.35F);

    for (int tick = 0; tick < 600; ++tick) listener.Tick();
    listener.heard.clear();
    listener.Put(7, {'a'});
    for (int tick = 0; tick < 10; ++tick) listener.Tick();
    EXPECT_THAT(listener.heard, testing::StartsWith("a"));
}

}  // namespace
}  // namespace varnel
