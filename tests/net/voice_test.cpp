#include <numbers>
#include <numeric>
#include <random>

#include "net/voice_activated_icon.h"
#include "net/voice_manager.h"
#include "relay/relay.h"
#include "runtime/multiplayer/relay_link.h"
#include "support/scene_test.h"

namespace varnel {
namespace {

constexpr float kPitch = 440;
constexpr float kLoud = 0.3F;
constexpr float kAudible = 0.03F;
constexpr float kSilent = 0.001F;
constexpr int kFrameSamples = 480;
constexpr float kFrameSeconds = float{kFrameSamples} / kSpeechRate;
// In frames of 10 ms.
constexpr int kLongestGap = 17;

// The user is in a room on a real relay. A process holds one runtime, so the other participant is a
// bare connection with a rig, who says back every piece that reaches them: the user's runtime is
// the speaker on the way out, and the listener on the way back.
class VoiceTest : public SceneTest {
protected:
    VoiceTest() : SceneTest(SoundOutput::Loopback) {
        headset.input.seconds = kFrameSeconds;
        Make("{StandInMenu: {}, Platform: {menuManager: .}, VoiceManager: {}, name: Platform}");
        Multiplayer& client = Multiplayer::Get();
        client.relay.port = relay_.port();
        client.AllowScene("reactor");
        client.Connect();
        RunUntil([&] { return client.connected() && other.established(); });
        client.JoinLobby();
        client.CreateRoom("room");
        RunUntil([&] { return client.inRoom(); });
        other.Send({wire::Lobby{}});
        other.Send({wire::Enter{"room"}});
        RunUntil([&] { return client.participants().size() == 2; });
        client.LoadScene("reactor");
        RunUntil([&] { return NetView::Find(kOthersRig) != nullptr; });
        Say(0, 0.3F);
    }

    /// Runs frames while the recorder is fed a tone, and gives its level in the left and right ear.
    vec2 Say(float loudness, float seconds) {
        const long frames = std::lround(seconds / kFrameSeconds);
        vec2 sine{0};
        vec2 cosine{0};
        for (long frame = 0; frame < frames; ++frame) {
            std::array<float, kFrameSamples> tone{};
            for (int i = 0; i < kFrameSamples; ++i) tone[i] = loudness * std::sin(Phase(i));
            Recorder::Get().Feed(tone);
            Step();
            const std::vector<float> mix = Mixer::Get().Listen(kFrameSeconds);
            for (int i = 0; i < kFrameSamples; ++i) {
                const size_t at = 2 * static_cast<size_t>(i);
                const vec2 sample(mix[at], mix[at + 1]);
                sine += sample * std::sin(Phase(i));
                cosine += sample * std::cos(Phase(i));
            }
            samples_ += kFrameSamples;
        }
        return 2.0F * glm::sqrt(sine * sine + cosine * cosine) / float(frames * kFrameSamples);
    }
    float Loudest(float loudness, float seconds) {
        const vec2 level = Say(loudness, seconds);
        return std::max(level.x, level.y);
    }

    /// In frames of 10 ms: mostly 50 to 70 ms, and now and then up to 170, as software rendering
    /// at a desk makes them.
    static int FrameGap(std::mt19937& random) {
        if (random() % 8 == 0) return std::uniform_int_distribution(1, kLongestGap)(random);
        return std::uniform_int_distribution(5, 7)(random);
    }

    /// Feeds the recorder as its microphone would, 10 ms at a time, while the simulator's frames
    /// come 10 to 170 ms apart. The other participant listens in steady frames of 10 ms, as a
    /// headset's simulator would, and this gives what it plays.
    std::vector<float> HearWithFramesApart(std::span<const float> said, std::mt19937& random) {
        JitterBuffer buffer;
        SpeechDecoder decoder;
        double now = 0;
        onTheWay = [&](wire::Voice& voice) {
            buffer.Put(voice.sequence, voice.data, now);
            return false;
        };
        std::vector<float> heard;
        int sinceFrame = 0;
        int gap = 1;
        for (size_t tick = 0; said.size() >= kFrameSamples; ++tick) {
            now = double(tick) * kFrameSeconds;
            Recorder::Get().Feed(said.first(kFrameSamples));
            said = said.subspan(kFrameSamples);
            if (++sinceFrame >= gap) {
                headset.input.seconds = static_cast<float>(sinceFrame) * kFrameSeconds;
                Frame();
                sinceFrame = 0;
                gap = FrameGap(random);
            }
            Carry();
            // The mixer has played up to here; where it ran dry, it played silence.
            const size_t mixed = tick * kFrameSamples;
            heard.resize(std::max(heard.size(), mixed));
            const auto remaining = [&] { return float(heard.size() - mixed) / kSpeechRate; };
            while (const auto piece = buffer.Take(now, remaining(), kFrameSeconds, kFrameSeconds)) {
                for (const int16_t sample : decoder.Decode(*piece))
                    heard.push_back(sample / 32768.0F);
            }
        }
        return heard;
    }

    /// Feeds the recorder as its microphone would, 10 ms at a time, while this simulator's frames
    /// come so many ticks of 10 ms apart, and gives what its mixer plays meanwhile.
    std::vector<float> HearInFramesOf(int ticks, std::span<const float> said) {
        std::vector<float> heard;
        for (size_t tick = 0; said.size() >= kFrameSamples; ++tick) {
            Recorder::Get().Feed(said.first(kFrameSamples));
            said = said.subspan(kFrameSamples);
            if (tick % ticks == 0) {
                headset.input.seconds = static_cast<float>(ticks) * kFrameSeconds;
                Frame();
            }
            Carry();
            const std::vector<float> mix = Mixer::Get().Listen(kFrameSeconds);
            for (size_t at = 0; at < mix.size(); at += 2) heard.push_back(mix[at] + mix[at + 1]);
        }
        return heard;
    }

    static Object& OthersRig() { return NetView::Find(kOthersRig)->object(); }
    static bool IconShows() {
        return OthersRig().GetInChildren<VoiceActivatedIcon>().object().Get<Image>().running();
    }

private:
    static constexpr ViewId kOthersRig = 2 * wire::kViewsPerParticipant;

    float Phase(int sample) const {
        const int withinSecond = (samples_ + sample) % kSpeechRate;
        return 2 * std::numbers::pi_v<float> * kPitch * float(withinSecond) / kSpeechRate;
    }

    void Step() {
        Frame();
        Carry();
    }

    /// Takes what has been sent through the relay and the other participant, and back.
    void Carry() {
        relay_.Serve();
        other.Exchange();
        for (wire::Packet& packet : std::exchange(other.inbox, {})) {
            if (auto* voice = std::get_if<wire::Voice>(&packet.message)) {
                bytesSent += voice->data.size();
                if (onTheWay(*voice)) other.Send(packet);
            } else if (auto* spawn = std::get_if<wire::Spawn>(&packet.message)) {
                spawn->firstView = kOthersRig;
                spawn->position += vec3(0.9F, 0, -1.2F);
                other.Send(packet);
            }
        }
        other.Flush();
        relay_.Serve();
    }

    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; !done(); ++frame) {
            if (frame > 100'000) throw Error("The session has not come about");
            Step();
        }
    }

    relay::Relay relay_{{.port = 0}};
    int samples_ = 0;

protected:
    RelayLink other{{.port = relay_.port()}};
    /// May change a piece, and tells whether it gets through.
    std::function<bool(wire::Voice&)> onTheWay = [](wire::Voice&) { return true; };
    size_t bytesSent = 0;
};

TEST_F(VoiceTest, SpeechIsHeardFromTheSpeakersAvatarWhileItsIconShows) {
    EXPECT_LT(Loudest(0.005F, 0.5F), kSilent);
    EXPECT_EQ(bytesSent, 0U) << "The noise of a quiet room was sent";
    EXPECT_FALSE(IconShows());

    Say(kLoud, 0.2F);
    bytesSent = 0;
    const vec2 ears = Say(kLoud, 1);
    EXPECT_GT(ears.y, kAudible);
    EXPECT_GT(ears.y, 1.5F * ears.x) << "The speaker stands to the right";
    EXPECT_TRUE(IconShows());
    EXPECT_LT(bytesSent * 8, 40'000U);

    Say(0, 1);
    EXPECT_FALSE(IconShows());

    // Every sentence is there within 150 ms of the simulation's clock.
    Say(kLoud, 0.14F);
    EXPECT_GT(Loudest(kLoud, 0.01F), kAudible);
}

TEST_F(VoiceTest, SetVoiceAndItsKeysSilenceTheSpeaker) {
    Say(kLoud, 0.5F);
    Named<VoiceManager>("Platform").SetVoice(false);
    Say(kLoud, 0.5F);
    bytesSent = 0;
    EXPECT_LT(Loudest(kLoud, 0.5F), kSilent);
    EXPECT_EQ(bytesSent, 0U);
    EXPECT_FALSE(IconShows());
    EXPECT_FALSE(Recorder::Get().recording());

    headset.input.development.pressed = "A";
    EXPECT_LT(Loudest(0, 0.5F), kSilent) << "What was said meanwhile has been kept";
    EXPECT_GT(Loudest(kLoud, 0.5F), kAudible);
    headset.input.development.pressed = "S";
    Say(kLoud, 0.5F);
    EXPECT_LT(Loudest(kLoud, 0.5F), kSilent);
}

// In samples: 5 ms, the step in which a delay is measured.
constexpr size_t kBlock = 240;
constexpr size_t kBlocksPerSecond = kSpeechRate / kBlock;

// A tone that swells and fades at random, so that the shape of what is heard tells how far behind
// the speaker it is. It never gets quiet enough for the recorder to leave anything out.
std::vector<float> Recording(float seconds, std::mt19937& random) {
    std::vector<float> samples(static_cast<size_t>(seconds * kSpeechRate));
    float loudness = 0;
    for (size_t at = 0, change = 0; at < samples.size(); ++at) {
        if (at == change) {
            loudness = std::uniform_real_distribution<float>(0.05F, kLoud)(random);
            change += std::uniform_int_distribution<size_t>(kBlock * 4, kBlock * 20)(random);
        }
        const float phase = 2 * std::numbers::pi_v<float> * kPitch * float(at % kSpeechRate);
        samples[at] = loudness * std::sin(phase / kSpeechRate);
    }
    return samples;
}

std::vector<float> Envelope(const std::vector<float>& samples) {
    std::vector<float> envelope;
    for (size_t at = 0; at + kBlock <= samples.size(); at += kBlock) {
        float sum = 0;
        for (size_t i = at; i < at + kBlock; ++i) sum += samples[i] * samples[i];
        envelope.push_back(std::sqrt(sum / kBlock));
    }
    return envelope;
}

float Correlation(std::span<const float> a, std::span<const float> b) {
    const auto mean = [](std::span<const float> x) {
        return std::accumulate(x.begin(), x.end(), 0.0F) / float(x.size());
    };
    const float meanA = mean(a);
    const float meanB = mean(b);
    float ab = 0;
    float aa = 0;
    float bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return ab / std::sqrt(aa * bb + 1e-12F);
}

// For each second from the first half, how far behind what was said is what was heard, in ms.
std::vector<int> Delays(const std::vector<float>& said, const std::vector<float>& heard) {
    const std::vector<float> from = Envelope(said);
    const std::vector<float> to = Envelope(heard);
    constexpr size_t kMostLag = kBlocksPerSecond / 2;
    std::vector<int> delays;
    for (size_t start = kMostLag; start + kBlocksPerSecond <= to.size();
         start += kBlocksPerSecond) {
        const auto window = std::span(to).subspan(start, kBlocksPerSecond);
        size_t best = 0;
        for (size_t lag = 0; lag <= kMostLag; ++lag) {
            const auto shifted = [&](size_t by) {
                return std::span(from).subspan(start - by, kBlocksPerSecond);
            };
            if (Correlation(window, shifted(lag)) > Correlation(window, shifted(best))) best = lag;
        }
        delays.push_back(static_cast<int>(best * 1000 / kBlocksPerSecond));
    }
    return delays;
}

// How many windows of 40 ms, heard so long after they were said, are 10 dB fainter than they were.
int Faint(const std::vector<float>& said, const std::vector<float>& heard, int delayMs) {
    const std::vector<float> from = Envelope(said);
    const std::vector<float> to = Envelope(heard);
    constexpr size_t kWindow = 8;
    const auto lag = static_cast<size_t>(delayMs) * kBlocksPerSecond / 1000;
    int faint = 0;
    for (size_t at = lag; at + kWindow <= std::min(to.size(), from.size() + lag); at += kWindow) {
        const auto sum = [](std::span<const float> x) {
            return std::accumulate(x.begin(), x.end(), 0.0F);
        };
        const float wanted = sum(std::span(from).subspan(at - lag, kWindow));
        faint += sum(std::span(to).subspan(at, kWindow)) < wanted / std::sqrt(10.0F);
    }
    return faint;
}

TEST_F(VoiceTest, TheDelayHoldsWhateverTheSpeakersFrameRate) {
    std::mt19937 random(3);
    const std::vector<float> said = Recording(13, random);
    const std::vector<float> heard = HearWithFramesApart(said, random);
    const std::vector<int> delays = Delays(said, heard);
    ASSERT_EQ(delays.size(), 12U);
    for (const int delay : delays)
        EXPECT_NEAR(delay, delays.front(), 20) << testing::PrintToString(delays);
    EXPECT_LT(delays.front(), 100);
    EXPECT_EQ(Faint(said, heard, delays.front()), 0);
}

// A listener whose frames come 100 ms apart, as software rendering at a desk makes them, takes in
// what has come only at its frames, but its mixer is supplied between them.
TEST_F(VoiceTest, ADesksListenerHearsWithinAFrameAndALittleOfTheSpeaker) {
    std::mt19937 random(5);
    const std::vector<float> said = Recording(6, random);
    const std::vector<float> heard = HearInFramesOf(10, said);
    const std::vector<int> delays = Delays(said, heard);
    ASSERT_EQ(delays.size(), 5U);
    for (const int delay : delays) {
        EXPECT_LT(delay, 180) << testing::PrintToString(delays);
        EXPECT_NEAR(delay, delays.front(), 20) << testing::PrintToString(delays);
    }
    EXPECT_EQ(Faint(said, heard, delays.front()), 0);
}

TEST_F(VoiceTest, LostPiecesLeaveNoHoles) {
    onTheWay = [](wire::Voice& voice) { return voice.sequence % 7 != 0; };
    Say(kLoud, 0.3F);
    // Left uncovered, one piece in seven would be silence. What covers for one may be weaker.
    int weak = 0;
    for (int frame = 0; frame < 200; ++frame) weak += Loudest(kLoud, kFrameSeconds) < kAudible;
    EXPECT_LT(weak, 200 / 7 / 2);
}

TEST_F(VoiceTest, SpeechGoesOnAfterRubbish) {
    std::mt19937 random(1);
    onTheWay = [&](wire::Voice& voice) {
        if (random() % 20 == 0) voice.sequence = static_cast<int32_t>(random());
        voice.data.resize(random() % wire::kMostVoiceBytes);
        for (uint8_t& byte : voice.data) byte = static_cast<uint8_t>(random());
        return true;
    };
    Say(kLoud, 5);
    onTheWay = [](wire::Voice&) { return true; };
    Say(0, 4);
    EXPECT_GT(Loudest(kLoud, 0.5F), kAudible);
}

TEST_F(VoiceTest, NobodyHearsThemselvesAndRecordingEndsWithTheSession) {
    onTheWay = [](wire::Voice&) { return false; };
    EXPECT_LT(Loudest(kLoud, 0.5F), kSilent);
    EXPECT_GT(bytesSent, 0U);
    EXPECT_FALSE(IconShows());

    EXPECT_TRUE(Recorder::Get().recording());
    Multiplayer::Get().GoOffline();
    Frame();
    EXPECT_FALSE(Recorder::Get().recording());
}

}  // namespace
}  // namespace varnel
