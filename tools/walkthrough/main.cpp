#include <CLI/CLI.hpp>

#include "walkthrough/module_run.h"

namespace varnel::walkthrough {
namespace {

struct Options {
    std::string id;
    std::string config;
    std::string trace;
    std::string shots;
    std::optional<unsigned> clumsy;
    bool list = false;
    bool leave = false;
};

void Run(const Options& options) {
    Simulator simulator(options.config.empty() ? Settings() : Settings::Load(options.config),
                        SoundOutput::None);
    if (options.list) {
        for (const Simulation& simulation : Simulation::All()) fmt::print("{}\n", simulation.id);
        return;
    }
    const Simulation simulation = Simulation::Find(options.id);
    ScriptedHeadset headset;
    Recorder recorder(headset, options.trace, options.shots);
    const Stage stage{simulator, headset, recorder};
    if (options.leave) {
        PlayAndLeave(stage, simulation, options.clumsy);
    } else {
        simulator.Open(simulation);
        ModuleRun(stage, simulation, options.clumsy, !options.shots.empty()).Finish();
    }
    fmt::print("{} was played to its end in {:.0f} simulated seconds\n", simulation.id, Now());
}

}  // namespace
}  // namespace varnel::walkthrough

int main(int argc, char** argv) {
    varnel::walkthrough::Options options;
    CLI::App app("A scripted trainee, who plays a simulation with head and hands alone.",
                 "varnel-walkthrough");
    auto* what = app.add_option_group("What to do")->require_option(1);
    what->add_option("id", options.id, "The simulation to play")->type_name("ID");
    what->add_flag("--list", options.list, "Print the ids");
    app.add_option("--config", options.config, "Settings, as YAML")->type_name("FILE");
    app.add_option("--trace", options.trace, "Write steps, clips and the log as JSON lines")
        ->type_name("FILE");
    app.add_option("--shots", options.shots, "Save pictures of what the trainee sees")
        ->type_name("DIR");
    app.add_option("--clumsy", options.clumsy, "Make a beginner's mistakes on the way")
        ->type_name("SEED");
    app.add_flag("--leave", options.leave, "Leave during every internal step, then play it afresh");
    CLI11_PARSE(app, argc, argv);
    varnel::log::SetConsoleLevel(varnel::log::Level::Warning);
    try {
        varnel::walkthrough::Run(options);
        return 0;
    } catch (const std::exception& failure) {
        varnel::log::Error("{}", failure.what());
        return 1;
    }
}
