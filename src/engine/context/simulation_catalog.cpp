#include "engine/context/simulation_catalog.h"

#include "runtime/core/content.h"

namespace varnel {

std::vector<Simulation> Simulation::All() {
    std::vector<Simulation> all;
    for (const Node& entry : Content::Get().Document("simulations").Entries()) {
        entry.AllowOnly({"name", "scene", "template", "rests"});
        const Node* name = entry.Find("name");
        // Both files are looked for here, so that a missing one is blamed on this line.
        const Node& scene = entry["scene"];
        Content::Get().Locate("scenes/" + scene.Text() + ".yaml", &scene);
        const Node& used = entry["template"];
        Content::Get().Locate("templates/" + used.Text() + ".yaml", &used);
        all.push_back({entry.key,
                       name ? name->Text() : "",
                       scene.text,
                       {used.text},
                       entry.Flag("rests", false)});
    }
    return all;
}

Simulation Simulation::Find(const std::string& id) {
    std::string ids;
    for (const Simulation& simulation : All()) {
        if (simulation.id == id) return simulation;
        ids += (ids.empty() ? "" : ", ") + simulation.id;
    }
    throw Error("There is no simulation '{}'. The ids are: {}", id, ids);
}

}  // namespace varnel
