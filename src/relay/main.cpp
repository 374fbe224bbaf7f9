/*
 * Starts the relay from its command line and serves until SIGINT or SIGTERM. `main` fills in the
 * address and limits, and `Run` opens the relay or, if that fails, finds out whether another one
 * already answers there. The exit status is 0 after a signal, 3 when a relay is already running
 * and 1 when an exception gets through.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <thread>

#include "relay/relay.h"
#include "runtime/core/settings.h"
#include "runtime/multiplayer/relay_link.h"

namespace varnel::relay {
namespace {

// Retries are due between arrivals, and a signal is noticed after at most this long.
constexpr std::chrono::milliseconds kLongestWait{20};
// scripts/services.sh takes this status as leave to use the one that is running.
constexpr int kAlreadyRunning = 3;

// A signal handler may portably write only a variable of this kind; the serving loop reads it
// between rounds.
volatile std::sig_atomic_t stopping = 0;

bool RelayAnswersAt(const RelayAddress& address) {
    RelayLink link(address);
    // There is no deadline here: the loop relies on the link to become established or report a
    // failure.
    for (; !link.established() && !link.failure(); link.Exchange())
        std::this_thread::sleep_for(kLongestWait);
    return link.established();
}

int Run(const RelayAddress& address, const Limits& limits) {
    std::optional<Relay> relay;
    try {
        // The `optional` lets the relay be built inside the `try` and live on after it.
        relay.emplace(address, limits);
    } catch (const Error&) {
        // If nobody answers, the port is not held by a relay, and the first error goes on to
        // `main`.
        if (!RelayAnswersAt(address)) throw;
        fmt::print(stderr, "A relay is already running on port {}\n", address.port);
        return kAlreadyRunning;
    }
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });
    // The relay's own port is printed, since with `--port 0` the address still says 0. The flush
    // gets the line out at once when the output is a pipe.
    fmt::print("Listening on {}:{}\n", address.host, relay->port());
    std::fflush(stdout);
    while (!stopping) relay->Serve(kLongestWait);
    return 0;
}

}  // namespace
}  // namespace varnel::relay

// NOLINTNEXTLINE(bugprone-exception-escape): a fault in declaring the options may end it.
int main(int argc, char** argv) {
    varnel::RelayAddress address{.port = varnel::kRelayPort};
    varnel::relay::Limits limits;
    CLI::App app("Passes messages between the participants of training sessions.", "varnel-relay");
    // Defaults apply only to options added afterwards, so this has to come first.
    app.option_defaults()->always_capture_default();
    app.add_option("--bind", address.host, "The IPv4 address to listen on; 0.0.0.0 for all")
        ->type_name("ADDRESS");
    app.add_option("--port", address.port, "The UDP port; 0 takes a free one")->type_name("PORT");
    app.add_option("--room-size", limits.participants, "The most participants of a room")
        ->check(CLI::Range(2, 64))
        ->type_name("COUNT");
    CLI11_PARSE(app, argc, argv);
    try {
        return varnel::relay::Run(address, limits);
    } catch (const std::exception& failure) {
        varnel::log::Error("{}", failure.what());
        return 1;
    }
}
