#include <numbers>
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
