/*
 * Turns the command line into an Options and does what it asks for: lists the ids, visits the
 * menu, plays one simulation with or without leaving it on the way, or plays a session of several
 * participants. The main function lets CLI11 write into the struct, refuses combinations that the
 * declarations cannot express, and hands over to Run. Run returns when all went well; a failure
 * reaches main as an exception, is logged there and becomes exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "walkthrough/menu_run.h"
#include "walkthrough/session_run.h"

namespace varnel::walkthrough {
namespace {

constexpr const char* kMenu = "menu";
constexpr const char* kPickedInMenu = "module-3";

// CLI11 writes into these members through references taken when the options are declared, so the
// object must outlive the parse. An empty string counts as not given. The seed is optional so that
// 0 remains a usable seed.
struct Options {
    std::string id;
    std::string config;
    std::string dataFolder;
    Credentials credentials;
    std::string trace;
    std::string shots;
    std::optional<unsigned> clumsy;
    SessionPlan session;
    bool list = false;
    bool leave = false;
};

void Run(const Options& options) {
    Settings settings = options.config.empty() ? Settings() : Settings::Load(options.config);
    if (!options.dataFolder.empty()) settings.dataFolder = options.dataFolder;
    // A session returns before the simulator below is made, since each participant makes one of
    // their own. The plan is copied because the options are const, and takes over the general
    // options here.
    if (SessionPlan plan = options.session; plan.participants > 0) {
        plan.id = options.id;
        plan.settings = settings;
        plan.trace = options.trace;
        plan.shots = options.shots;
        PlaySession(plan);
        return fmt::print("{} was played in a session of {}\n", plan.id, plan.participants);
    }
    Simulator simulator(settings, SoundOutput::None);
    if (options.list) {
        for (const Simulation& simulation : Simulation::All()) fmt::print("{}\n", simulation.id);
        return;
    }
    const Simulation simulation =
        Simulation::Find(options.id == kMenu ? kPickedInMenu : options.id);
    ScriptedHeadset headset;
    Recorder recorder(headset, options.trace, options.shots);
    const Stage stage{simulator, headset, recorder};
    // The menu run enters the simulation through the list, so nothing is opened for it beforehand.
    if (options.id == kMenu) {
        PlayMenu(stage, options.credentials, simulation);
        return fmt::print("The user logged in, entered {} and is back at the list\n",
                          simulation.id);
    }
    if (options.leave) {
        PlayAndLeave(stage, simulation, options.clumsy);
    } else {
        // ModuleRun looks for the StepManager in the scene when it is constructed, so the
        // simulation must be open by then. PlayAndLeave opens it anew for each of its plays.
        simulator.Open(simulation);
        ModuleRun(stage, simulation, options.clumsy, !options.shots.empty()).Finish();
    }
    fmt::print("{} was played to its end in {:.0f} simulated seconds\n", simulation.id, Now());
}

}  // namespace
}  // namespace varnel::walkthrough

// NOLINTNEXTLINE(bugprone-exception-escape): a fault in declaring the options may end it.
int main(int argc, char** argv) {
    varnel::walkthrough::Options options;
    CLI::App app("A scripted trainee, who plays a simulation with head and hands alone.",
                 "varnel-walkthrough");
    // Exactly one of the id and --list must be given; neither or both is a parse error.
    auto* what = app.add_option_group("What to do")->require_option(1);
    what->add_option("id", options.id, "The simulation to play, or `menu`")->type_name("ID");
    what->add_flag("--list", options.list, "Print the ids");
    app.add_option("--config", options.config, "Settings, as YAML")->type_name("FILE");
    app.add_option("--trace", options.trace, "Write steps, clips and the log as JSON lines")
        ->type_name("FILE");
    app.add_option("--shots", options.shots, "Save pictures of what the trainee sees")
        ->type_name("DIR");
    app.add_option("--clumsy", options.clumsy, "Make a beginner's mistakes on the way")
        ->type_name("SEED");
    app.add_flag("--leave", options.leave, "Leave during every internal step, then play it afresh");
    auto* login = app.add_option_group("For the menu");
    login->add_option("--data-dir", options.dataFolder, "Where the stored token is kept")
        ->type_name("DIR");
    login->add_option("--user", options.credentials.user, "Who logs in")->type_name("NAME");
    login->add_option("--password", options.credentials.password, "For the login by user name");
    login->add_option("--otp", options.credentials.otp, "For registering this device");
    login->add_option("--pin", options.credentials.pin, "For the login by device");
    using varnel::walkthrough::Victim;
    auto* session = app.add_option_group("For a session");
    auto* together =
        session
            ->add_option("--participants", options.session.participants,
                         "Play with a trainer and trainees, each in a process of their own")
            ->check(CLI::Range(2, varnel::walkthrough::SessionPlan::kMostParticipants))
            ->excludes(app.get_option("--clumsy"), app.get_option("--leave"));
    session->add_flag("--lossy", options.session.lossy, "Lose 5% and delay by 100 ms each way")
        ->needs(together);
    const std::map<std::string, Victim> victims{
        {"trainee", Victim::Trainee}, {"trainer", Victim::Trainer}, {"relay", Victim::Relay}};
    auto* kill =
        session->add_option("--kill", options.session.victim, "Kill one while a part is in a hand")
            ->transform(CLI::CheckedTransformer(victims).description(""))
            ->type_name("trainee|trainer|relay")
            ->needs(together);
    // Needing --kill only ensures that some victim was named; which one it is gets checked after
    // the parse.
    session
        ->add_flag("--before-start", options.session.beforeStart,
                   "Kill the trainer before the start instead, and see the others led back")
        ->needs(kill);
    // This excludes --kill because it sets the victim itself once the parse is over.
    session
        ->add_flag("--rejoin", options.session.rejoin,
                   "Kill a trainee while a part is in their hand, and have them join again")
        ->needs(together)
        ->excludes(kill);
    session
        ->add_flag("--forger", options.session.forger,
                   "Have the last participant forge calls, which the others must drop")
        ->needs(together)
        ->excludes(kill)
        ->excludes("--rejoin");
    // On bad input, and after printing the help, this returns from main with CLI11's own exit
    // code.
    CLI11_PARSE(app, argc, argv);
    if (options.session.rejoin) options.session.victim = Victim::Trainee;
    // For example, --kill relay --before-start satisfies the declarations and is refused here.
    if (options.session.beforeStart && options.session.victim != Victim::Trainer) {
        std::cerr << "--before-start: only the trainer can leave before the start\n";
        return 2;
    }
    // The participant with the highest index forges and does no work. Of 2, that would be the sole
    // trainee; of 3, index 1 is left to do it.
    if (options.session.forger && options.session.participants < 3) {
        std::cerr << "--forger: a trainee besides the forger must do the work\n";
        return 2;
    }
    varnel::log::SetConsoleLevel(varnel::log::Level::Warning);
    try {
        varnel::walkthrough::Run(options);
        return 0;
    } catch (const std::exception& failure) {
        varnel::log::Error("{}", failure.what());
        return 1;
    }
}
