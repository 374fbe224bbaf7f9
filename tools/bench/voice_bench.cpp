#include "bench/voice_bench.h"

#include <thread>

#include "bench/child.h"
#include "bench/load_worker.h"
#include "bench/spoken_pieces.h"
#include "bench/statistics.h"
#include "relay/relay.h"
#include "runtime/audio/mixer.h"
#include "runtime/multiplayer/relay_link.h"
#include "runtime/voice/jitter_buffer.h"
#include "runtime/voice/recorder.h"

namespace varnel::bench {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kHeadsetFrame = 1.0 / 90;
constexpr double kDeskFrame = 1.0 / 10;
// The microphone hands its sound on this often.
constexpr double kMicrophoneSeconds = 0.01;
constexpr size_t kMicrophoneSamples = kSpeechRate / 100;
// The mixer takes this much at once.
constexpr float kMixSeconds = Mixer::kSecondsAtOnce;
constexpr auto kPause = std::chrono::microseconds(200);
constexpr double kMostSetUpSeconds = 10;
// Long enough for the last piece to be heard.
constexpr double kStragglerSeconds = 0.5;

struct Figures {
    std::vector<double> delayMs;
    /// Of the pieces that were said in time to be heard before the end.
    size_t said = 0;
    size_t heard = 0;
};

// Sends what the relay link has to send, and waits until a message of this kind arrives.
template <class Wanted>
void AwaitFrom(RelayLink& link) {
    for (const double limit = SharedSeconds() + kMostSetUpSeconds; SharedSeconds() < limit;) {
        link.Exchange();
        link.Flush();
        for (const wire::Packet& packet : std::exchange(link.inbox, {})) {
            if (std::holds_alternative<Wanted>(packet.message)) return;
        }
        std::this_thread::sleep_for(kPause);
    }
    throw Error("The voice's room could not be set up");
}

void EnterRoom(RelayLink& link, bool create) {
    for (const double limit = SharedSeconds() + kMostSetUpSeconds; !link.established();) {
        if (SharedSeconds() > limit) throw Error("The relay does not answer");
        link.Exchange();
        std::this_thread::sleep_for(kPause);
    }
    link.Send({wire::Lobby{}});
    AwaitFrom<wire::Lobby>(link);
    link.Send({wire::Enter{"VOICE1", create, create ? 1 : 0}});
    AwaitFrom<wire::Entered>(link);
}

// The speaker's recorder is fed as the microphone would feed it, and sends each piece as it is
// made. The speaker's frames only take in what has come. The listener takes in what has come at its
// frames, and its mixer takes the sound 10 ms at a time, as the simulator's does.
Figures Speak(const RelayAddress& relay, const std::vector<float>& sentence, double seconds,
              double speakerFrame, double listenerFrame) {
    RelayLink speaker(relay);
    RelayLink listener(relay);
    EnterRoom(speaker, true);
    EnterRoom(listener, false);

    // When each piece began to be said, by its bytes; a piece that occurs twice has no time.
    std::map<CodedSpeech, double> said;
    Recorder recorder(false);
    recorder.Record([&](wire::Voice voice) {
        const auto [found, fresh] = said.try_emplace(voice.data, SharedSeconds() - kPieceSeconds);
        if (!fresh) found->second = -1;
        speaker.Send({std::move(voice)});
        speaker.Flush();
    });

    JitterBuffer buffer;
    SpeechDecoder decoder;
    Figures figures;
    const double start = SharedSeconds();
    // What is said after this may not be heard before the run ends.
    const double end = start + seconds;
    double fed = 0;
    double nextSpeakerFrame = start;
    double nextListenerFrame = start;
    double nextMix = start;
    double playedUntil = start;
    for (double now = start; now < end + kStragglerSeconds; now = SharedSeconds()) {
        for (; now < end && start + fed + kMicrophoneSeconds <= now; fed += kMicrophoneSeconds) {
            const auto at = static_cast<size_t>(std::lround(fed / kMicrophoneSeconds)) *
                            kMicrophoneSamples % (sentence.size() - kMicrophoneSamples);
            recorder.Feed(std::span(sentence).subspan(at, kMicrophoneSamples));
        }
        if (now >= nextSpeakerFrame) {
            speaker.Exchange();
            speaker.inbox.clear();
            nextSpeakerFrame += speakerFrame;
        }
        if (now >= nextListenerFrame) {
            listener.Exchange();
            for (const wire::Packet& packet : std::exchange(listener.inbox, {})) {
                if (const auto* voice = std::get_if<wire::Voice>(&packet.message))
                    buffer.Put(voice->sequence, voice->data, now);
            }
            nextListenerFrame += listenerFrame;
        }
        if (now >= nextMix) {
            const auto remaining = [&] {
                return static_cast<float>(std::max(0.0, playedUntil - now));
            };
            while (const auto piece = buffer.Take(now, remaining(), kMixSeconds,
                                                  static_cast<float>(listenerFrame))) {
                decoder.Decode(*piece);
                const double heard = std::max(now, playedUntil);
                playedUntil = heard + kPieceSeconds;
                const auto found = said.find(*piece);
                if (piece->empty() || found == said.end() || found->second < 0) continue;
                if (found->second < end) figures.delayMs.push_back((heard - found->second) * 1e3);
                figures.heard += found->second < end;
            }
            nextMix += kMixSeconds;
        }
        std::this_thread::sleep_for(kPause);
    }
    for (const auto& [piece, when] : said) figures.said += when >= 0 && when < end;
    return figures;
}

}  // namespace

Json MeasureVoice(double seconds) {
    const std::vector<float> sentence = SpokenSamples();
    const Child relay([](int, int out) {
        relay::Relay served({.port = 0});
        const uint16_t port = served.port();
        if (write(out, &port, sizeof port) != sizeof port) return;
        for (;;) served.Serve(std::chrono::milliseconds(20));
    });
    RelayAddress address;
    relay.Read(&address.port, sizeof address.port);

    Json figures;
    const std::pair<const char*, std::pair<double, double>> pairs[] = {
        {"headsets", {kHeadsetFrame, kHeadsetFrame}},
        {"desk_speaker", {kDeskFrame, kHeadsetFrame}},
        {"desks", {kDeskFrame, kDeskFrame}}};
    for (const auto& [name, frames] : pairs) {
        const Figures run = Speak(address, sentence, seconds, frames.first, frames.second);
        const std::string key = name;
        figures[key + "_voice_ms_p50"] = Quantile(run.delayMs, 0.5);
        figures[key + "_voice_ms_p99"] = Quantile(run.delayMs, 0.99);
        figures[key + "_voice_lost_percent"] =
            100.0 * (1 - static_cast<double>(run.heard) / static_cast<double>(run.said));
    }
    return figures;
}

}  // namespace varnel::bench
