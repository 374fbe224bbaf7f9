/*
 * Plays one visit to a simulation through the menu, from the login to the return to the list, in a
 * fixed order in which each step starts from the screen that the last one left.
 */
#include "walkthrough/menu_run.h"

#include "walkthrough/sight.h"

namespace varnel::walkthrough {
namespace {

constexpr double kTimeToArrive = 2;

}  // namespace

void PlayMenu(Stage stage, const Credentials& credentials, const Simulation& simulation) {
    stage.simulator.OpenMenu();
    Body body(stage.headset);
    const auto frame = [&] {
        body.Step();
        stage.simulator.Frame(stage.headset);
    };
    MenuUser user(body, frame, [&](std::string name) {
        // The view "User name" is pictured as "User-name".
        std::ranges::replace(name, ' ', '-');
        stage.recorder.Shoot(name);
    });

    user.LogIn(credentials);
    user.Press("Profile");
    user.WaitForScreen(e_ScreenNames::profile);
    user.Look("profile");
    user.Press("Multiplayer");
    user.Look("multiplayer");
    user.Press("Solo");
    user.Pick(simulation.name);
    user.WaitUntil("the simulation", [] { return FindButton("Exit"); });
    user.Wait(kTimeToArrive);
    stage.recorder.Shoot(simulation.id);
    user.Exit();
    user.Look("back");
    // Faults are looked at only here, so one that is logged early does not cut the visit short.
    if (!stage.recorder.faults().empty()) {
        throw Error("The run logged \"{}\"", stage.recorder.faults().front());
    }
}

}  // namespace varnel::walkthrough
