#pragma once

#include <string>
#include <vector>

#include "runtime/scene/scene_loader.h"

namespace varnel {

/// An entry of `simulations.yaml`: something that can be trained.
struct Simulation {
    /// All entries, in the file's order.
    static std::vector<Simulation> All();
    /// An unknown id is an error that lists the valid ones.
    static Simulation Find(const std::string& id);

    std::string id;
    /// What the menu calls it; without one, the menu does not list it.
    std::string name;
    std::string scene;
    /// What is instantiated in the scene once that is loaded.
    Template simTemplate;
    /// Why it cannot be trained, with the line of the entry: a file that it names is missing.
    std::string fault;
};

}  // namespace varnel
