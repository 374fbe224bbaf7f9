#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "engine/interaction/player_rig.h"
#include "runtime/toolkit/interactable.h"
#include "support/scene_test.h"
#include "support/solids.h"
#include "walkthrough/module_run.h"

namespace varnel {
namespace {

/// How far each surface is moved in: parts that rest on each other, or that sit into each other by
/// less than twice this, pass.
constexpr float kMargin = 0.005F;

/// Whether a model fastens others. Bolts, studs, U-bolts, keys and locking bars go through holes
/// and slots that the models leave out, and so do the lugs that take the keys.
bool Fastens(const std::string& model) {
    static const std::regex kFasteners("bolt|stud|key|lug|locking_bar");
    return std::regex_search(model, kFasteners);
}

/// What can be seen of one thing in the room, and the part that it belongs to: the grabbable that
/// holds it, or else itself. The pieces of one part are made to fit each other.
struct Piece {
    const Object* part;
    /// Whether the part is one that the trainee handles or has seated.
    bool handled;
    std::string name;
    Solid solid;
};

/// The name of an object with those of the two above it, its model and where it is.
std::string NameOf(const MeshRenderer& renderer) {
    const Object& object = renderer.object();
    std::string path = object.name();
    const Object* above = object.parent();
    for (int level = 0; above && level < 2; ++level, above = above->parent())
        path.insert(0, above->name() + "/");
    const vec3 at = object.position();
    return fmt::format("{} [{}] ({:.2f}, {:.2f}, {:.2f})", path, renderer.model->name, at.x, at.y,
                       at.z);
}

/// What the room shows, but the user's own body. Once the work is done, what fastens it is left
/// out.
std::vector<Piece> Pieces(bool fastened) {
    std::vector<Piece> pieces;
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        const Object& object = renderer->object();
        if (object.FindInParents<PlayerRig>()) continue;
        if (fastened && Fastens(renderer->model->name)) continue;
        const Interactable* part = object.FindInParents<Interactable>();
        Piece piece{part ? &part->object() : &object, part != nullptr, NameOf(*renderer),
                    Solid(*renderer, kMargin)};
        if (!piece.solid.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

/// Each pair of parts whose surfaces cross, with where, a line each. The surroundings and the work
/// of earlier modules, which nobody handles, are made to fit each other and are not compared.
std::string Crossings(bool fastened) {
    const std::vector<Piece> pieces = Pieces(fastened);
    std::string found;
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            if (pieces[i].part == pieces[j].part) continue;
            if (!pieces[i].handled && !pieces[j].handled) continue;
            const std::optional<vec3> at = Crossing(pieces[i].solid, pieces[j].solid);
            if (!at) continue;
            found += fmt::format("\n{} and {} cross at ({:.2f}, {:.2f}, {:.2f})", pieces[i].name,
                                 pieces[j].name, at->x, at->y, at->z);
        }
    }
    return found;
}

using Solids = SceneTest;

TEST_F(Solids, CrossOnlyWhereOnePassesThroughTheOther) {
    struct Case {
        const char* what;
        /// A model, and where it is.
        const char* first;
        const char* second;
        bool crossing;
    };
    // A block is 0.22 by 0.1 by 0.16 m and stands on its origin; a stud is 0.018 m thick and 0.18 m
    // long about its middle, and its nut is bored to take it.
    const Case cases[] = {
        {"a block on a block", "workshop/block", "workshop/block, at: [0.05, 0.1, 0]", false},
        {"blocks side by side", "workshop/block", "workshop/block, at: [0.22, 0, 0]", false},
        {"a block sunk into a block", "workshop/block", "workshop/block, at: [0.05, 0.08, 0]",
         true},
        {"a block turned through a block", "workshop/block",
         "workshop/block, at: [0, 0.02, 0], turn: [0, 45, 90]", true},
        {"a nut on its stud", "quench_inlet/stud", "quench_inlet/nut", false},
        {"a stud through a nut's wall", "quench_inlet/stud, at: [0.014, 0, 0]", "quench_inlet/nut",
         true},
        {"a stud through a block", "workshop/block", "quench_inlet/stud, at: [0, 0.05, 0]", true},
    };
    const auto solid = [this](const char* renderer) {
        return Solid(Make(fmt::format("{{MeshRenderer: {}}}", renderer)).Get<MeshRenderer>(),
                     kMargin);
    };
    for (const Case& test : cases) {
        const Solid first = solid(test.first);
        const Solid second = solid(test.second);
        EXPECT_EQ(Crossing(first, second).has_value(), test.crossing) << test.what;
        EXPECT_EQ(Crossing(second, first).has_value(), test.crossing) << test.what;
    }
}

std::vector<std::string> Ids() {
    const Simulator simulator({}, SoundOutput::None);
    std::vector<std::string> ids;
    for (const Simulation& simulation : Simulation::All()) ids.push_back(simulation.id);
    return ids;
}

// Each simulation is played in a runtime of its own, as a user who starts the program would.
TEST(PartsApart, NoPartPassesThroughAnotherWhenAModuleStartsOrEnds) {
    log::SetConsoleLevel(log::Level::Off);
    for (const std::string& id : Ids()) {
        std::vector<std::string> errors;
        const log::Tap tap([&errors](log::Level level, std::string_view text) {
            if (level == log::Level::Error) errors.emplace_back(text);
        });
        Simulator simulator({}, SoundOutput::None);
        ScriptedHeadset headset;
        const Simulation simulation = Simulation::Find(id);
        simulator.Open(simulation);
        simulator.Frame(headset);
        EXPECT_EQ(Crossings(false), "") << id << " as it starts";
        walkthrough::Recorder recorder(headset, {}, {});
        walkthrough::ModuleRun({simulator, headset, recorder}, simulation, {}, false).Finish();
        EXPECT_EQ(Crossings(true), "") << id << " once it is done";
        EXPECT_THAT(errors, testing::IsEmpty()) << id;
    }
}

}  // namespace
}  // namespace varnel
