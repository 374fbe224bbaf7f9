#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "app/simulator.h"
#include "runtime/toolkit/cursor_guide.h"
#include "runtime/xr/desktop_headset.h"
#include "runtime/xr/openxr/openxr_headset.h"

namespace varnel {
namespace {

struct Options {
    std::string config;
    std::string dataFolder;
    std::string simulation = "samples";
    bool desktop = false;
    bool developmentKeys = false;
};

std::unique_ptr<Headset> ChooseHeadset(bool desktop, Window& window, Surroundings& surroundings) {
    try {
        if (!desktop) return ConnectOpenXrHeadset(window);
    } catch (const Error& reason) {
        log::Warning("{}; using the desktop window", reason.what());
    }
    return std::make_unique<DesktopHeadset>(window, surroundings);
}

void Run(const Options& options) {
    Settings settings = options.config.empty() ? Settings() : Settings::Load(options.config);
    if (!options.dataFolder.empty()) settings.dataFolder = options.dataFolder;
    log::SetConsoleLevel(settings.logLevel);

    Simulator simulator(settings, SoundOutput::Device);
    simulator.Open(Simulation::Find(options.simulation));

    Window window(settings.windowWidth, settings.windowHeight, options.developmentKeys);
    CursorGuide guide;
    const auto headset = ChooseHeadset(options.desktop, window, guide);
    while (!simulator.quitting()) simulator.Frame(*headset);
}

}  // namespace
}  // namespace varnel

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
    CLI11_PARSE(app, argc, argv);
    try {
        varnel::Run(options);
        return 0;
    } catch (const std::exception& failure) {
        varnel::log::Error("{}", failure.what());
        return 1;
    }
}
