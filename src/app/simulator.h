#pragma once

#include <string>

#include "engine/context/simulation_catalog.h"
#include "platform/current_settings.h"
#include "runtime/runtime.h"

namespace varnel {

/// The runtime with the content and with all that lives for the whole run. Whoever owns it brings a
/// headset and runs its frames.
class Simulator {
public:
    Simulator(const Settings& settings, SoundOutput sound);

    /// Replaces the running scene, before it returns. A fault in the content is an error.
    void LoadScene(const std::string& scene);
    /// Opens the main menu, which leads through the login to the simulations.
    void OpenMenu() { LoadScene("menu"); }
    /// Opens a simulation without the menu. It starts in the next frame.
    void Open(const Simulation& simulation);

    void Frame(Headset& headset) { runtime_.Frame(headset); }
    bool quitting() const { return runtime_.quitting(); }

private:
    CurrentSettings settings_;
    Runtime runtime_;
};

}  // namespace varnel
