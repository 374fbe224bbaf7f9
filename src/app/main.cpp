#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "app/simulator.h"
#include "runtime/audio/mixer.h"
#include "runtime/toolkit/cursor_guide.h"
#include "runtime/xr/desktop_headset.h"
#include "runtime/xr/openxr/openxr_headset.h"

namespace varnel {
namespace {

struct Options {
    std::string config;
    std::string dataFolder;
    std::string simulation;
    bool desktop = false;
    bool developmentKeys = false;
    bool localServices = false;
};

std::unique_ptr<Headset> ChooseHeadset(bool desktop, Window& window, Surroundings& surroundings) {
    try {
        if (!desktop) return ConnectOpenXrHeadset(window);
    } catch (const Error& reason) {
        log::Warning("{}; using the desktop window", reason.what());
    }
    return std::make_unique<DesktopHeadset>(window, surroundings, Mixer::Get().silent());
}

// Tells run.sh what it has to start.
void PrintLocalServices(const Options& options, const Settings& settings) {
    if (!options.simulation.empty()) return;
    if (!settings.platform.baseUrl) fmt::print("platform\n");
    if (!settings.relayHost) fmt::print("relay {}\n", settings.relayPort);
}

void Run(const Options& options) {
    Settings settings = options.config.empty() ? Settings() : Settings::Load(options.config);
    if (!options.dataFolder.empty()) settings.dataFolder = options.dataFolder;
    if (options.localServices) return PrintLocalServices(options, settings);
    log::SetConsoleLevel(settings.logLevel);

    Simulator simulator(settings, SoundOutput::Device);
    if (options.simulation.empty()) {
        simulator.OpenMenu();
    } else {
        simulator.Open(Simulation::Find(options.simulation));
    }

    Window window(settings.windowWidth, settings.windowHeight, options.developmentKeys);
    CursorGuide guide;
    const auto headset = ChooseHeadset(options.desktop, window, guide);
    while (!simulator.quitting()) simulator.Frame(*headset);
}

}  // namespace
}  // namespace varnel

// NOLINTNEXTLINE(bugprone-exception-escape): a fault in declaring the options may end it.
int main(int argc, char** argv) {
    varnel::Options options;
    CLI::App app("Trains the installation of reactor internals, in a headset or at a desk.",
                 "varnel-sim");
    app.set_version_flag("--version", std::string("varnel-sim ") + varnel::Version());
    app.add_option("--config", options.config, "Settings, as YAML")->type_name("FILE");
    app.add_option("--data-dir", options.dataFolder,
                   "Where this user's files are kept (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--simulation", options.simulation, "Open this training scene directly")
        ->type_name("ID");
    app.add_flag("--desktop", options.desktop, "Use the window even when there is a headset");
    app.add_flag("--dev-keys", options.developmentKeys, "Let components hear the development keys");
    app.add_flag("--local-services", options.localServices,
                 "Print the services that this run would expect on this computer, and stop");
    CLI11_PARSE(app, argc, argv);
    try {
        varnel::Run(options);
        return 0;
    } catch (const std::exception& failure) {
        varnel::log::Error("{}", failure.what());
        return 1;
    }
}
