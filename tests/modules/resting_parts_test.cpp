#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/interaction/player_rig.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/toolkit/interactable.h"
#include "support/module_test.h"
#include "support/solids.h"

namespace varnel {
namespace {

/// How far a part is lowered to find what it rests on: more than the solids' margins together.
constexpr float kDrop = 0.02F;
/// How long a part must have stood still before it is judged: a part that grows into view or
/// glides to its place is judged once it has arrived.
constexpr double kStill = 1.0;
constexpr double kLookEvery = 0.5;

std::vector<Solid> SolidsOf(const Object& part, float drop) {
    std::vector<Solid> solids;
    for (const MeshRenderer* renderer : part.FindAll<MeshRenderer>()) {
        Solid solid(*renderer, 0.0025F);
        for (Triangle& triangle : solid.triangles) {
            for (vec3& corner : triangle) corner.y -= drop;
        }
        solid.bounds.min.y -= drop;
        solid.bounds.max.y -= drop;
        if (!solid.empty()) solids.push_back(std::move(solid));
    }
    return solids;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// Whether something holds the part up: its own stand, such as the slings it hangs in, or anything
/// that it would pass into if it were a little lower.
bool Held(const Interactable& part) {
    if (part.stand &&
        std::ranges::any_of(part.stand->FindAll<MeshRenderer>(), &MeshRenderer::running))
        return true;
    const std::vector<Solid> lowered = SolidsOf(part.object(), kDrop);
    for (const MeshRenderer* other : MeshRenderer::Running()) {
        const Object& object = other->object();
        if (object.FindInParents<PlayerRig>() || object.FindInParents<Interactable>() == &part)
            continue;
        if (std::ranges::none_of(lowered, [&](const Solid& solid) {
                return Overlap(solid.bounds, other->bounds());
            })) {
            continue;
        }
        const Solid below(*other, 0.0025F);
        for (const Solid& solid : lowered) {
            if (Crossing(solid, below)) return true;
        }
    }
    return false;
}

/// What is known of a part: since when it has stood still, and whether it has been judged there.
struct Still {
    vec3 position{0};
    vec3 scale{0};
    double since = 0;
    bool judged = false;
    bool handled = false;
};

/// Notes every part that waits to be taken, once it has stood still for a while, if nothing holds
/// it up, by name and place. A part that a hand has had is no longer waiting: one let go elsewhere
/// stays where it is. The handle of a drive or a joint is held by its mechanism, and a part that
/// shows nothing of its own is only a grip on something else.
Task Watch(Owner& /*owner*/, std::map<const Object*, Still>& parts,
           std::vector<std::string>& hanging) {
    for (;;) {
        co_await Delay(kLookEvery);
        for (const Interactable* part : Interactable::Running()) {
            const Object& object = part->object();
            Still& still = parts[&object];
            still.handled = still.handled || part->grabbed();
            if (still.handled || !part->followsHand || object.FindAll<MeshRenderer>().empty())
                continue;
            if (still.position != object.position() || still.scale != object.scale() ||
                !part->grabbable()) {
                still = {object.position(), object.scale(), Now()};
                continue;
            }
            if (Now() - still.since < kStill || std::exchange(still.judged, true) || Held(*part))
                continue;
            const vec3 at = object.position();
            hanging.push_back(
                fmt::format("{} at ({:.2f}, {:.2f}, {:.2f})", object.name(), at.x, at.y, at.z));
        }
    }
}

class RestingParts : public ModuleTest, public testing::WithParamInterface<const char*> {};

// A part that waits to be taken lies on a deck, a stand or its trestle, or hangs in its sling; it
// never floats where a stand has gone, or was never shown.
TEST_P(RestingParts, RestOnSomethingWhileTheyWait) {
    std::map<const Object*, Still> parts;
    std::vector<std::string> hanging;
    Watch(owner, parts, hanging);
    Play(GetParam());
    EXPECT_THAT(hanging, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modules, RestingParts, testing::ValuesIn(kLaidOutSimulations),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return CaseName(info.param);
                         });

}  // namespace
}  // namespace varnel
