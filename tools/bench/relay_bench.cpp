/*
 * Compares the relay with a bare forwarder that bears the same rooms at the same time, so that the
 * difference shows what the relay itself adds. Servers and workers are child processes that talk
 * to this one through their descriptors. The servers report their ports, the workers set up their
 * rooms and report ready, and then the workers get one common time window. Processor time is read
 * at the window's two ends, and the workers' samples are merged last.
 */
#include "bench/relay_bench.h"

#include <numeric>
#include <thread>

#include "bench/bare_forwarder.h"
#include "bench/child.h"
#include "bench/load_worker.h"
#include "bench/spoken_pieces.h"
#include "bench/statistics.h"
#include "relay/relay.h"

namespace varnel::bench {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::chrono::milliseconds kServerWait{20};
// For the last participant to be ready, after the barrier.
constexpr double kStartDelay = 0.5;

/// A server in a process of its own, so that its processor time can be told apart.
struct Server {
    std::unique_ptr<Child> process;
    RelayAddress address;
};

// The server is made within the child's function and sends its port back, so this returns once the
// port is known. The child then serves in a loop that has no end of its own.
template <class Make>
Server Start(Make make) {
    Server server{std::make_unique<Child>([&](int, int out) {
        auto served = make();
        const uint16_t port = served.port();
        if (write(out, &port, sizeof port) != sizeof port) return;
        for (;;) served.Serve(kServerWait);
    })};
    server.process->Read(&server.address.port, sizeof server.address.port);
    return server;
}

// Everybody comes from the loopback's one address, so the bounds on an address would be met at
// once; a site's clients come from addresses of their own.
relay::Limits LimitsFor(size_t participants, size_t roomSize) {
    relay::Limits limits;
    limits.clients = limits.clientsPerAddress = participants;
    limits.waiting = limits.waitingPerAddress = participants;
    limits.guesses = {1e9, 1e9};
    // This bound is raised for a large room but never lowered below its default.
    limits.participants = std::max(limits.participants, roomSize);
    return limits;
}

// Merges what the workers found. The samples are kept whole, as a quantile over all of them cannot
// be worked out from the workers' own quantiles.
struct Totals {
    std::vector<double> callMs;
    size_t callsExpected = 0;
    size_t callsArrived = 0;
    std::vector<double> voiceMs;
    std::vector<double> upKbit;

    void Add(const Json& figures) {
        const auto append = [](std::vector<double>& to, const Json& values) {
            for (const Json& value : values) to.push_back(value.get<double>());
        };
        append(callMs, figures["call_ms"]);
        append(voiceMs, figures["voice_ms"]);
        append(upKbit, figures["up_kbit"]);
        callsExpected += figures["calls_expected"].get<size_t>();
        callsArrived += figures["calls_arrived"].get<size_t>();
    }
    double MeanUpKbit() const {
        return upKbit.empty() ? 0
                              : std::accumulate(upKbit.begin(), upKbit.end(), 0.0) /
                                    static_cast<double>(upKbit.size());
    }
};

// Cores are processor seconds per second of load: 3 seconds used in a window of 10 are 0.3.
struct Outcome {
    Totals relay;
    Totals bare;
    double relayCores = 0;
    double bareCores = 0;
};

// A time already past gives a negative duration, with which sleep_for returns at once.
void SleepUntil(double when) {
    std::this_thread::sleep_for(std::chrono::duration<double>(when - SharedSeconds()));
}

// Both servers bear the same rooms at once, each of them shared out over the workers.
Outcome Run(const std::vector<CodedSpeech>& speech, double seconds, int rooms, int roomSize,
            int workers, bool decodes) {
    const size_t participants = static_cast<size_t>(rooms) * static_cast<size_t>(roomSize) + 1;
    const Server relay =
        Start([&] { return relay::Relay({.port = 0}, LimitsFor(participants, roomSize)); });
    const Server bare = Start([&] { return BareForwarder(participants); });

    std::vector<std::vector<RoomPlan>> shares(static_cast<size_t>(workers));
    for (int room = 0; room < rooms; ++room) {
        // A room goes to the same worker for both servers, so that a slow worker delays both
        // alike. With 4 workers, the room at index 5 goes to worker 1 and gets the number 6.
        for (const Server* server : {&relay, &bare}) {
            shares[static_cast<size_t>(room % workers)].push_back({server->address, server == &bare,
                                                                   static_cast<uint32_t>(room + 1),
                                                                   roomSize, decodes});
        }
    }
    std::vector<std::unique_ptr<Child>> children;
    children.reserve(shares.size());
    for (const auto& share : shares) {
        children.push_back(
            std::make_unique<Child>([&](int in, int out) { RunRooms(share, speech, in, out); }));
    }
    // The window is chosen after the last worker has reported its rooms ready, so that setting up
    // does not overlap the load.
    for (const auto& child : children) {
        char ready = 0;
        child->Read(&ready, 1);
    }
    const double start = SharedSeconds() + kStartDelay;
    const LoadWindow window{start, start + seconds};
    for (const auto& child : children) child->Write(&window, sizeof window);

    // The processor time is read at the start and the end of the window, so that neither setting
    // up nor the wait for stragglers counts.
    SleepUntil(window.start);
    const double relayBefore = relay.process->CpuSeconds();
    const double bareBefore = bare.process->CpuSeconds();
    SleepUntil(window.end);
    Outcome outcome{.relayCores = (relay.process->CpuSeconds() - relayBefore) / seconds,
                    .bareCores = (bare.process->CpuSeconds() - bareBefore) / seconds};
    for (const auto& child : children) {
        const Json figures = Json::parse(child->ReadToEnd());
        outcome.relay.Add(figures["relay"]);
        outcome.bare.Add(figures["bare"]);
    }
    return outcome;
}

}  // namespace

Json MeasureRelay(const RelayLoad& load) {
    const std::vector<CodedSpeech> speech = SpokenPieces();
    // Decoding for 300 listeners would hold their processes up more than the relay does.
    const Outcome many = Run(speech, load.seconds, load.rooms, load.roomSize, load.workers, false);
    // A single worker plays the whole large room, and here the speech is decoded as well.
    const Outcome large = Run(speech, load.seconds, 1, load.largeRoom, 1, true);
    const double relayP99 = Quantile(many.relay.callMs, 0.99);
    const double bareP99 = Quantile(many.bare.callMs, 0.99);
    // The added times are differences of quantiles, not quantiles of differences: 2.5 ms at the
    // relay and 0.9 ms at the forwarder give 1.6. A call counts as lost if it had not arrived when
    // the workers stopped listening.
    return {{"participants", load.rooms * load.roomSize},
            {"call_ms_p99", relayP99},
            {"bare_call_ms_p99", bareP99},
            {"added_ms_p99", relayP99 - bareP99},
            {"added_ms_p50", Quantile(many.relay.callMs, 0.5) - Quantile(many.bare.callMs, 0.5)},
            {"relay_cores", many.relayCores},
            {"bare_cores", many.bareCores},
            {"lost_calls", many.relay.callsExpected - many.relay.callsArrived},
            {"up_kbit", many.relay.MeanUpKbit()},
            {"voice_ms_p99", Quantile(many.relay.voiceMs, 0.99)},
            {"large_room", load.largeRoom},
            {"large_voice_ms_p50", Quantile(large.relay.voiceMs, 0.5)},
            {"large_voice_ms_p99", Quantile(large.relay.voiceMs, 0.99)},
            {"large_bare_voice_ms_p99", Quantile(large.bare.voiceMs, 0.99)},
            {"large_relay_cores", large.relayCores}};
}

}  // namespace varnel::bench
