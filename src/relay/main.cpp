#include <CLI/CLI.hpp>
#include <csignal>

#include "relay/relay.h"
#include "runtime/core/log.h"

namespace {

// Retries are due between arrivals, and a signal is noticed after at most this long.
constexpr std::chrono::milliseconds kLongestWait{20};

volatile std::sig_atomic_t stopping = 0;

}  // namespace

int main(int argc, char** argv) {
    varnel::RelayAddress address;
    CLI::App app("Passes messages between the participants of training sessions.", "varnel-relay");
    app.option_defaults()->always_capture_default();
    app.add_option("--bind", address.host, "The IPv4 address to listen on; 0.0.0.0 for all")
        ->type_name("ADDRESS");
    app.add_option("--port", address.port, "The UDP port; 0 takes a free one")->type_name("PORT");
    CLI11_PARSE(app, argc, argv);
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });
    try {
        varnel::relay::Relay relay(address);
        fmt::print("Listening on {}:{}\n", address.host, relay.port());
        std::fflush(stdout);
        while (!stopping) relay.Serve(kLongestWait);
        return 0;
    } catch (const std::exception& failure) {
        varnel::log::Error("{}", failure.what());
        return 1;
    }
}
