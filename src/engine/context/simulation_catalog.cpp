/*
 * Turns the `simulations` document into a list of entries and finds one by its id. A missing file
 * is kept as the entry's fault, and becomes an error only when that entry is asked for.
 */
#include "engine/context/simulation_catalog.h"

#include "runtime/core/content.h"

namespace varnel {

std::vector<Simulation> Simulation::All() {
    std::vector<Simulation> all;
    for (const Node& entry : Content::Get().Document("simulations").Entries()) {
        entry.AllowOnly({"name", "scene", "template"});
        const Node* name = entry.Find("name");
        const Node& scene = entry["scene"];
        const Node& used = entry["template"];
        // The reference stays valid for the rest of this pass, since the list grows only at the
        // next entry.
        Simulation& simulation = all.emplace_back(
            Simulation{entry.key, name ? name->Text() : "", scene.Text(), {used.Text()}});
        // Both files are looked for here, so that a missing one is blamed on this line, while the
        // other entries can still be trained.
        try {
            // The scene is looked for first; if it is missing, the template is not checked and the
            // fault names the scene alone.
            Content::Get().Locate("scenes/" + scene.text + ".yaml", &scene);
            Content::Get().Locate("templates/" + used.text + ".yaml", &used);
        } catch (const Error& failure) {
            simulation.fault = failure.what();
        }
    }
    return all;
}

// Builds the list anew at each call. With duplicate ids the first entry decides. Other ids are
// gathered on the way for the error: with entries a and b, asking for c lists "a, b".
Simulation Simulation::Find(const std::string& id) {
    std::string ids;
    for (const Simulation& simulation : All()) {
        if (simulation.id != id) {
            ids += (ids.empty() ? "" : ", ") + simulation.id;
        } else if (simulation.fault.empty()) {
            return simulation;
        } else {
            // The fault is passed as an argument, so braces in its text are not read as
            // placeholders.
            throw Error("{}", simulation.fault);
        }
    }
    throw Error("There is no simulation '{}'. The ids are: {}", id, ids);
}

}  // namespace varnel
