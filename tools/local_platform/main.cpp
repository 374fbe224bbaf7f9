/*
 * Runs the local platform's service on a loopback port, or finds out that one is already running
 * there. The exit status tells a calling script which it was: 0 after serving, 3 for a running
 * platform, 1 for a failure at run time.
 */
#include <CLI/CLI.hpp>

#include "local_platform/service.h"
#include "runtime/core/error.h"
#include "runtime/core/settings.h"

namespace varnel::local_platform {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// scripts/services.sh takes this status as leave to use the one that is running.
constexpr int kAlreadyRunning = 3;

struct Options {
    std::string config;
    std::filesystem::path dataFolder = DefaultDataFolder();
    int port = kLocalPlatformPort;
};

// Gives the port that was bound, or -1. Port 0 needs a call of its own, since only the system
// knows which port it chose.
int Bind(httplib::Server& server, int port) {
    // By default two servers could share the port, and each would get some of the requests.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    if (port == 0) return server.bind_to_any_port(kLoopback);
    return server.bind_to_port(kLoopback, port) ? port : -1;
}

int Run(const Options& options) {
    // The accounts are read before the port is tried, so a faulty file is reported even if a
    // platform is already running.
    Service service(Accounts::Load(options.config),
                    options.dataFolder / "local-platform-devices.txt");
    httplib::Server server;
    service.Mount(server);
    const int port = Bind(server, options.port);
    if (port < 0) {
        // The greeting tells a running platform from some other program on the port. No answer
        // counts as another program.
        const httplib::Result root = httplib::Client(kLoopback, options.port).Get("/");
        if (!root || root->body != kGreeting) {
            throw Error("Port {} cannot be used: another program may have it", options.port);
        }
        fmt::print(stderr, "A local platform is already running on port {}\n", options.port);
        return kAlreadyRunning;
    }
    fmt::print("Listening on http://{}:{}\n", kLoopback, port);
    // Listening blocks, and output to a pipe is buffered, so without the flush a waiting script
    // would not see the address.
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}

}  // namespace
}  // namespace varnel::local_platform

// NOLINTNEXTLINE(bugprone-exception-escape): a fault in declaring the options may end it.
int main(int argc, char** argv) {
    varnel::local_platform::Options options;
    CLI::App app("A stand-in for a site's training platform, for this computer alone.",
                 "varnel-local-platform");
    app.add_option("--config", options.config, "The accounts, as in local-platform.example.yaml")
        ->type_name("FILE")
        ->required();
    app.add_option("--port", options.port, "The port on 127.0.0.1; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "Where registered devices are remembered")
        ->type_name("DIR");
    CLI11_PARSE(app, argc, argv);
    try {
        return varnel::local_platform::Run(options);
    } catch (const std::exception& failure) {
        varnel::log::Error("{}", failure.what());
        return 1;
    }
}
