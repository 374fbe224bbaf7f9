/*
 * Checks the audio manager and the voice-over manager by what is mixed and by what is started. The
 * Audio fixture notes the name and time of every source that starts, while Strength measures a
 * pitch in the loopback mix. SiteAudio swaps in a content folder of its own, and VoiceOvers adds a
 * manager with an avatar to the Audio fixture.
 */
#include <complex>
#include <numbers>

#include "engine/audio/voice_over_manager.h"
#include "engine/context/module3_references.h"
#include "engine/context/sim_script.h"
#include "support/scene_test.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

Clip Effect(const std::string& name) {
    return Clip::Read(Node::Parse("effects/" + name, "test.yaml"));
}

class Audio : public SceneTest {
protected:
    Audio() : SceneTest(SoundOutput::Loopback) {
        AudioSource::Started.Add(&owner, [this](const AudioSource& source) {
            played.emplace_back(source.clip.name(), Now() - start);
        });
    }

    /// How strong a pitch is in the next tenth of a second of the mix.
    static double Strength(double pitch) {
        // This is a Fourier sum for a single pitch. The mix interleaves two channels and only the
        // first is read, so i is twice the frame number and the usual 2 pi becomes pi. The scale
        // gives back a sine's amplitude: in 9600 values, or 4800 frames, an amplitude of 0.5 sums
        // to about 1200, and 1200 * 4 / 9600 is 0.5.
        const std::vector<float> mix = Mixer::Get().Listen(0.1F);
        std::complex<double> sum;
        for (size_t i = 0; i < mix.size(); i += 2) {
            sum += std::polar<double>(1, std::numbers::pi * pitch * static_cast<double>(i) /
                                             Mixer::kLoopbackRate) *
                   double{mix[i]};
        }
        return std::abs(sum) * 4 / static_cast<double>(mix.size());
    }

    static constexpr double kChimePitch = 880;
    static constexpr double kBlinkPitch = 1175;

    AudioManager& audio = *AudioManager::instance;
    double start = Now();
    std::vector<std::pair<std::string, double>> played;
};

TEST_F(Audio, AClipIsHeardAndCutOffOnlyByOneOnItsOwnSource) {
    EXPECT_EQ(Strength(kChimePitch), 0);
    audio.PlayAudio(Effect("chime"));
    EXPECT_GT(Strength(kChimePitch), 0.05);
    audio.PlaySFXAudio(Effect("blink"));
    // The effect has a source of its own, so the chime goes on beneath it.
    EXPECT_GT(Strength(kChimePitch), 0.03);

    audio.PlayAudio(Effect("chime"));
    // The result is dropped on purpose: listening moves the mix on, so that the chime is already
    // sounding when the blink replaces it.
    Strength(kChimePitch);
    audio.PlayAudio(Effect("blink"));
    EXPECT_GT(Strength(kBlinkPitch), 0.02);
    EXPECT_LT(Strength(kChimePitch), 0.002);
}

TEST_F(Audio, TheReminderRepeatsWhatTheVoiceSourceHoldsUntilStopped) {
    audio.PlayRepeatingReminder(Effect("chime"), 0, 3);
    // Even without a delay, the reminder does not start within the call itself.
    EXPECT_THAT(played, testing::IsEmpty());
    Wait(4);
    audio.StopAudio(Effect("chime"));
    EXPECT_EQ(Logged("Stop"), 0) << "a reminder alone does not count as playing";
    audio.PlayAudio(Effect("blink"));
    Wait(3);
    audio.stopreminder = true;
    Wait(10);
    const auto at = [](const char* clip, double time) {
        return Pair(fmt::format("effects/{}.wav", clip), DoubleNear(time, 0.02));
    };
    // The chime sounds at 0 and 3. The blink played at 4 takes over the voice source, so the
    // reminder due at 6 repeats the blink. The stop at 7 comes before the one due at 9.
    EXPECT_THAT(played,
                ElementsAre(at("chime", 0), at("chime", 3), at("blink", 4), at("blink", 6)));
}

TEST_F(Audio, AMissingClipWarnsAndChangesNothing) {
    audio.PlayAudio(Effect("chime"));
    audio.PlayAudio({});
    audio.PlayRepeatingReminder({}, 0, 1);
    audio.StopAudio({});
    EXPECT_EQ(Logged("Sound not found"), 2);
    // This other wording comes from StopAudio; the two warnings above come from the calls that
    // play.
    EXPECT_EQ(Logged("Sound: AudioManager not found"), 1);
    EXPECT_GT(Strength(kChimePitch), 0.05);
}

// A base of its own, listed before SceneTest, so that the folder exists when SceneTest's
// constructor is given its path and is removed only after the scene is gone.
struct OwnContent {
    TemporaryFolder folder;
};

class SiteAudio : protected OwnContent, public SceneTest {
protected:
    SiteAudio() : SceneTest(SoundOutput::None, {.contentFolders = {folder.path()}}) {}
};

// A site's bank that leaves out a clip that a step plays: the step still meets the plain warning,
// and the first time it also learns which clip of which file it is.
TEST_F(SiteAudio, AClipThatABankLeavesOutIsNamedOnce) {
    folder.Write("narration/module3.yaml", "\nModule3_Sound: {introduction_sfx: effects/appear}");
    const auto& bank = dynamic_cast<const Module3_Sound&>(
        DataAsset::Find(Node::Parse("narration/module3", "test.yaml")));
    AudioManager& audio = *AudioManager::instance;
    audio.PlayAudio(bank.Bathtub_RV_Tray_VO7);
    audio.PlayRepeatingReminder(bank.Bathtub_RV_Tray_VO7, 0, 1);
    audio.PlayAudio(bank.introduction_sfx);
    EXPECT_EQ(Logged("Sound not found"), 2);
    EXPECT_THAT(log, testing::Contains(testing::MatchesRegex(
                         ".*/narration/module3.yaml:2: no file supplies 'Bathtub_RV_Tray_VO7' of "
                         "Module3_Sound")));
    // The missing clip is used twice, yet the detailed message may appear only once.
    EXPECT_EQ(std::ranges::count_if(log,
                                    [](const std::string& line) {
                                        return line.find("no file supplies") != std::string::npos;
                                    }),
              1);
}

TEST_F(Audio, LeavingATrainingSceneSilencesItAndKeepsTheFirstManager) {
    Make("SimScript: {audioManager: AudioManager}");
    const Ref second = Make("AudioManager: {}");
    audio.PlayRepeatingReminder(Effect("chime"), 0, 3);
    // Looping keeps the blink from ending by itself, so the silence below has to come from leaving
    // the scene.
    audio.sfxAudioSource->SetLoop(true);
    audio.PlaySFXAudio(Effect("blink"));
    Wait(0.1);
    EXPECT_FALSE(second);

    simulator.LoadScene("reactor");
    // Only what starts after the change of scene is to count.
    played.clear();
    Wait(10);
    // Half a second of the mix is passed over, so that a remainder of the old sounds does not
    // reach the measurement.
    Mixer::Get().Listen(0.5F);
    EXPECT_THAT(played, testing::IsEmpty());
    EXPECT_LT(Strength(kChimePitch) + Strength(kBlinkPitch), 1e-4);
    EXPECT_EQ(AudioManager::instance.get(), &audio);
}

class VoiceOvers : public Audio {
protected:
    VoiceOvers() {
        manager.OnVoiceOverFinished.Add(&owner, [this](int number) { finished.push_back(number); });
    }

    VoiceOverManager& manager = Make(R"(
        VoiceOverManager: {voiceOverList: narration/samples, notFound: effects/blink}
        children:
          - {id: avatar, Image: {}, AudioSource: {}, VoiceOverAvatarScript: {activityIndicator: .}})")
                                    .Get<VoiceOverManager>();
    VoiceOverAvatarScript& avatar = Named<VoiceOverAvatarScript>("avatar");
    std::vector<int> finished;
};

// The second request replaces the first before anything is heard: one clip starts, and only number
// 1 is reported.
TEST_F(VoiceOvers, ReportTheLastRequestOnceAndLightUpWhileLoud) {
    manager.PlayVoiceOver(0, 1);
    manager.PlayVoiceOver(1, 0.5F);
    int lit = 0;
    for (; Now() < start + 8; Frame()) lit += Named<Image>("avatar").color == avatar.Active;
    EXPECT_THAT(finished, ElementsAre(1));
    EXPECT_EQ(played.size(), 1);
    EXPECT_GT(lit, 90);
    EXPECT_EQ(Named<Image>("avatar").color, avatar.Inactive);
}

TEST_F(VoiceOvers, RepeatUntilStoppedOrUntilANumberWithoutAClip) {
    manager.PlayRepeatingVoiceOver(0, 5, 0);
    Wait(12);
    manager.StopVoiceOver();
    Wait(20);
    // Still two after another 20 seconds, so the stop has ended the repetition.
    EXPECT_EQ(played.size(), 2);

    // At two values a second the blink is too short for any.
    avatar.samplesPerSecond = 2;
    manager.PlayRepeatingVoiceOver(-1, 1, 0);
    Wait(10);
    EXPECT_THAT(avatar.resultSampleArray, testing::IsEmpty());
    // The stopped voice-over 0 is not reported at all, and -1 is reported once rather than
    // repeated.
    EXPECT_THAT(finished, ElementsAre(-1));
}

}  // namespace
}  // namespace varnel
