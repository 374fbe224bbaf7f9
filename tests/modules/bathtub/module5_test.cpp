#include "engine/context/varnel_reactor_sim.h"
#include "engine/interaction/player_rig.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/toolkit/cursor_guide.h"
#include "runtime/toolkit/drive.h"
#include "runtime/toolkit/tracked_rig.h"
#include "support/module_test.h"
#include "support/solids.h"
#include "walkthrough/handling.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using Module5 = ModuleTest;

const std::string kSetRing = "M5_S1_Setting_Quench_Ring";
const std::string kSeatRing = "M5_S2_Installing_Quench_Ring";
const std::string kBody = "M5_S3_Installing_Quench_Insert_Body";
const std::string kSwirl = "M5_S4_Installing_Quench_Insert_Swirl";

std::string VO(auto number) {
    return fmt::format("Bathtub_Quench_VO{}", number);
}

// Resting on each other is allowed to this much.
constexpr float kTouch = 0.005F;
// Longer than any step takes to show what it pops in.
constexpr double kShowing = 120;

VarnelReactor_Sim& Sim() {
    return Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
}

Bounds ModelBox(const Object& part) {
    Bounds box;
    for (const MeshRenderer* model : part.FindAll<MeshRenderer>()) box.Include(model->bounds());
    return box;
}

// Every corner of the triangles of the shown models of these objects, where it is in the world.
std::vector<vec3> Corners(const std::vector<const Object*>& things) {
    std::vector<vec3> corners;
    for (const Object* thing : things) {
        for (const MeshRenderer* model : thing->FindAll<MeshRenderer>()) {
            const std::vector<mat4>& nodes = model->nodeMatrices();
            for (size_t node = 0; node < model->model->nodes.size(); ++node) {
                const mat4 toWorld = model->object().matrix() * nodes[node];
                for (const Primitive* primitive : model->model->nodes[node].primitives) {
                    for (const Vertex& corner : primitive->vertices)
                        corners.emplace_back(toWorld * vec4(corner.position, 1));
                }
            }
        }
    }
    return corners;
}

bool Inside(vec3 point, const Bounds& box) {
    return glm::all(glm::greaterThan(point, box.min + kTouch)) &&
           glm::all(glm::lessThan(point, box.max - kTouch));
}

// What a thing takes up, seen from the side and from above: its heights, and the corners of the
// convex outline round it, anticlockwise. A frame that stands astride something has it inside.
struct Prism {
    explicit Prism(const std::vector<vec3>& corners) {
        std::vector<vec2> points;
        for (const vec3 corner : corners) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
            points.emplace_back(corner.x, corner.z);
        }
        std::ranges::sort(points,
                          [](vec2 a, vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        const auto turnsLeft = [this](vec2 point) {
            const vec2 a = outline[outline.size() - 2];
            const vec2 b = outline.back();
            return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) > 0;
        };
        for (int pass = 0; pass < 2; ++pass) {
            const size_t start = outline.size();
            for (const vec2 point : points) {
                while (outline.size() >= start + 2 && !turnsLeft(point)) outline.pop_back();
                outline.push_back(point);
            }
            outline.pop_back();
            std::ranges::reverse(points);
        }
    }

    bool Holds(vec3 point) const {
        if (point.y <= low + kTouch || point.y >= high - kTouch || outline.size() < 3) return false;
        const vec2 at(point.x, point.z);
        for (size_t i = 0; i < outline.size(); ++i) {
            const vec2 a = outline[i];
            const vec2 b = outline[(i + 1) % outline.size()];
            const vec2 side = glm::normalize(b - a);
            if (side.x * (at.y - a.y) - side.y * (at.x - a.x) < kTouch) return false;
        }
        return true;
    }

    float low = kInfinity;
    float high = -kInfinity;
    std::vector<vec2> outline;
};

// The model, belonging to no part, on whose top the part's own model stands, with the whole of
// the part over it.
const MeshRenderer* DeckUnder(const Object& part) {
    const float foot = part.Get<MeshRenderer>().bounds().min.y;
    const Bounds whole = ModelBox(part);
    for (const MeshRenderer* model : MeshRenderer::Running()) {
        if (model->object().FindInParents<Interactable>()) continue;
        const Bounds deck = model->bounds();
        if (std::abs(deck.max.y - foot) < kTouch && deck.min.x <= whole.min.x + kTouch &&
            deck.min.z <= whole.min.z + kTouch && deck.max.x >= whole.max.x - kTouch &&
            deck.max.z >= whole.max.z - kTouch)
            return model;
    }
    return nullptr;
}

// A part that waits for the trainee rests on a deck of its size, the deck does not reach into it,
// and neither reaches into the seated quench ring.
// Whether the straight line from the eye to a point passes through a triangle before it.
bool Blocks(const Triangle& triangle, vec3 eye, vec3 point) {
    const vec3 along = point - eye;
    const vec3 edge1 = triangle[1] - triangle[0];
    const vec3 edge2 = triangle[2] - triangle[0];
    const vec3 p = glm::cross(along, edge2);
    const float det = glm::dot(edge1, p);
    if (std::abs(det) < 1e-9F) return false;
    const vec3 t = eye - triangle[0];
    const float u = glm::dot(t, p) / det;
    const vec3 q = glm::cross(t, edge1);
    const float v = glm::dot(along, q) / det;
    const float at = glm::dot(edge2, q) / det;
    return u >= 0 && v >= 0 && u + v <= 1 && at > 0 && at < 0.98F;
}

// How much of what these objects show can be seen from the user's eyes: the share of the corners
// of their triangles that nothing shown in the room, but the user's own body, stands in front of.
double ShareInSight(const std::vector<const Object*>& things) {
    const vec3 eye = TrackedRig::Local()->head->position();
    std::vector<Solid> solids;
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        if (renderer->object().FindInParents<PlayerRig>()) continue;
        Solid solid(*renderer, kTouch);
        if (!solid.empty()) solids.push_back(std::move(solid));
    }
    const std::vector<vec3> points = Corners(things);
    const auto seen = std::ranges::count_if(points, [&](vec3 point) {
        const vec3 low = glm::min(eye, point);
        const vec3 high = glm::max(eye, point);
        return std::ranges::none_of(solids, [&](const Solid& solid) {
            if (glm::any(glm::lessThan(solid.bounds.max, low)) ||
                glm::any(glm::greaterThan(solid.bounds.min, high)))
                return false;
            return std::ranges::any_of(solid.triangles, [&](const Triangle& triangle) {
                return Blocks(triangle, eye, point);
            });
        });
    });
    return points.empty() ? 0 : static_cast<double>(seen) / static_cast<double>(points.size());
}

void ExpectWaitsOnADeck(const Interactable& part) {
    const MeshRenderer* deck = DeckUnder(part.object());
    ASSERT_TRUE(deck) << part.kind << " waits on nothing its size";
    const VarnelReactor_Sim& sim = Sim();
    const std::vector<vec3> ring = Corners({&sim.parentRing->object(), &sim.ubolt1->object(),
                                            &sim.ubolt2->object(), sim.uboltNuts.get()});
    ASSERT_FALSE(ring.empty());
    for (const Prism& room :
         {Prism(Corners({&part.object()})), Prism(Corners({&deck->object()}))}) {
        EXPECT_TRUE(std::ranges::none_of(ring, [&](vec3 point) { return room.Holds(point); }))
            << part.kind << " or the deck under it reaches over or into the ring";
    }
    const Bounds own = part.object().Get<MeshRenderer>().bounds();
    EXPECT_TRUE(std::ranges::none_of(Corners({&deck->object()}),
                                     [&](vec3 point) { return Inside(point, own); }))
        << "the deck under " << part.kind << " reaches into it";
}

TEST_F(Module5, KeepsItsClipsAndWaitsInOrder) {
    Play("module-5");

    EXPECT_THAT(
        During(kSetRing, 1).Clips("voice"),
        ElementsAre(VO(6), "Spawn", "Blink", VO(7), "Spawn", "Blink", "Spawn", "Blink", VO(8)));
    const Passage& halves = During(kBody, 0);
    EXPECT_THAT(halves.Clips("voice"),
                ElementsAre(VO(15), VO(16), "Spawn", "Blink", VO(17), "Spawn", VO("17_1"), "Spawn",
                            "Blink", VO("17_2"), "Blink", "ItemPlacement"));
    EXPECT_NEAR(halves[VO(17)].at - halves[VO(16)].at, halves[VO(16)].length + 4.5, kSlack);
    const Passage& ring = During(kSeatRing, 0);
    EXPECT_THAT(ring.Clips("voice"), testing::IsSupersetOf({VO(9), VO(10), std::string("Blink")}));
    const Passage& bar = During(kBody, 3);
    EXPECT_NEAR(bar[VO(21)].at, 1.5 + bar[VO(20)].length + 5, kSlack);
    EXPECT_THAT(During("M5_S5_Final_Cleanup", 2).Clips("voice"), ElementsAre(VO(36), VO(37)));

    // The internal steps that run by themselves, and their seconds besides the narration.
    const std::vector<std::tuple<std::string, int, double>> pauses{{"M5_S0_Introduction", 1, 1},
                                                                   {kSetRing, 1, 14},
                                                                   {kSeatRing, 2, 2},
                                                                   {kBody, 1, 9},
                                                                   {kBody, 4, 6},
                                                                   {kBody, 6, 5},
                                                                   {kBody, 7, 1},
                                                                   {kSwirl, 4, 4.5},
                                                                   {kSwirl, 5, 3}};
    for (const auto& [step, index, seconds] : pauses) {
        EXPECT_NEAR(During(step, index).Pauses(), seconds, 2 * kSlack) << step << ' ' << index;
    }
}

TEST_F(Module5, RemindersRepeatTheInstructionAndAClumsyTraineeLocksEveryBar) {
    Play("module-5", 3);

    const Passage& segments = During(kSetRing, 0);
    EXPECT_THAT(segments.Clips("voice"), ElementsAre(VO(4), "Spawn", VO(5)));
    EXPECT_GT(segments.Last(VO(5)).at, segments["ItemPlacement"].at);
    EXPECT_THAT(During(kSeatRing, 1).Clips("voice"), ElementsAre(VO(11), VO(12), "Spawn", VO(13)));

    const auto& sim = Scene::Get().root().GetInChildren<VarnelReactor_Sim>();
    EXPECT_EQ(sim.quenchInsertRenderer->shownMaterial()->surface()->shading, Shading::Solid);
    EXPECT_THAT(sim.quenchRing1->object().position().y, testing::FloatNear(10.917F, 1e-3F));
    for (const ObjectHighlighter* glow : ObjectHighlighter::Running())
        EXPECT_FALSE(glow->pulsing()) << glow->object().name();
    // The cloth was the last thing on the parts stand, which goes with it.
    EXPECT_TRUE(std::ranges::none_of(MeshRenderer::Running(), [](const MeshRenderer* model) {
        return model->object().name() == "partsStand";
    }));

    // The steps' seats and the scene's offsets must come out as bars that point outward, each
    // with a key through its head.
    std::vector<const Object*> bars;
    std::vector<vec3> keys;
    for (const MeshRenderer* part : MeshRenderer::Running()) {
        if (part->object().name() == "LockingBar") bars.push_back(&part->object());
        if (part->object().name() == "hardware/split_key")
            keys.push_back(part->object().position());
    }
    EXPECT_EQ(bars.size(), 8U);
    for (const Object* bar : bars) {
        EXPECT_THAT(bar->rotation() * kRight, IsNear(glm::normalize(Flat(bar->position())), 0.01));
        EXPECT_THAT(keys, testing::Contains(IsNear(bar->position(), 0.002)));
    }
}

TEST_F(Module5, HalvesWaitOnDecksBesideTheRingAndAreJoinedOnATableOverTheOpening) {
    const auto playUntilOpen = [this](const Ref<SnapZone>& zone) {
        for (const double until = Now() + kShowing; !zone->open() && Now() < until;) Frame();
        ASSERT_TRUE(zone->open()) << zone->object().name() << " never opened";
    };
    // The first internal steps of the body and of the swirl.
    for (const size_t internalStep : {7, 15}) {
        PlayInto("module-5", internalStep, 0);
        const VarnelReactor_Sim& sim = Sim();
        const bool ofBody = internalStep == 7;
        const auto& halves =
            ofBody ? std::array{sim.M5QuenchInsertInteractable1, sim.M5QuenchInsertInteractable2}
                   : std::array{sim.swirl1, sim.swirl2};
        const auto& zones =
            ofBody ? std::array{sim.M5QuenchInsertSnapzone1, sim.M5QuenchInsertSnapzone2}
                   : std::array{sim.swirl1SnapZone, sim.swirl2SnapZone};
        playUntilOpen(zones[0]);
        for (size_t half = 0; half < halves.size(); ++half) {
            SCOPED_TRACE(halves[half]->kind);
            ExpectWaitsOnADeck(*halves[half]);
            Place(halves[half], zones[half]->object());
            ExpectWaitsOnADeck(*halves[half]);
        }
        const Ref<Interactable>& joined =
            ofBody ? sim.M5QuenchInsertParentInteractable : sim.parentSwirl;
        const Ref<SnapZone>& seat =
            ofBody ? sim.M5QuenchInsertParentSnapzone : sim.parentSwirlSnapZone;
        playUntilOpen(seat);
        ExpectWaitsOnADeck(*joined);
        const auto tableStands = [] {
            return std::ranges::any_of(MeshRenderer::Running(), [](const MeshRenderer* model) {
                return model->object().name() == "joinTable";
            });
        };
        // The table stands over the seat, so it makes way while the joined part is carried. Let go
        // off its seat, in the air beside the table, the part goes back onto it.
        const vec3 waited = joined->object().position();
        Await(walkthrough::Take(body, Side::Right, joined));
        EXPECT_FALSE(tableStands()) << "taken";
        Await(walkthrough::Carry(body, Side::Right, Pose{waited + vec3(0, 0.1, 0.6)}));
        ASSERT_GT(glm::distance(joined->object().position(), waited), 0.2F);
        Await(walkthrough::LetGo(body));
        Wait(0.5);
        EXPECT_TRUE(tableStands()) << "let go off its seat";
        EXPECT_THAT(joined->object().position(), IsNear(waited, 0.002)) << "back on the table";
        Place(joined, seat->object());
        EXPECT_THAT(joined->object().position(), IsNear(seat->object().position(), 0.002));
        EXPECT_FALSE(tableStands()) << "the table stays over " << joined->kind;
    }
}

// While the joined swirl waits to be set, its seat below the table it was joined on shows: the
// table does not hide it. Much of the seat lies behind the swirl itself and the body below, and
// that is as it should be.
TEST_F(Module5, TheSeatOfTheJoinedSwirlShowsUnderTheTableItWasJoinedOn) {
    PlayInto("module-5", 16, 0);
    const VarnelReactor_Sim& sim = Sim();
    for (const double until = Now() + kShowing; !sim.parentSwirlSnapZone->open() && Now() < until;)
        Frame();
    ASSERT_TRUE(sim.parentSwirlSnapZone->open());
    const double share = ShareInSight(
        {&sim.parentSwirl1Highlighter->object(), &sim.parentSwirl2Highlighter->object()});
    EXPECT_GT(share, 0.05) << "of its seat is in sight";
}

// At a desk, from where the step puts the trainee, each bar that the trainee turns is taken under
// the cursor and locked by one straight drag of the mouse, from its handle to where the handle
// ends.
TEST_F(Module5, AtADeskEachBarIsLockedByOneStraightDragOfTheMouse) {
    struct Bar {
        size_t internalStep;
        Ref<AngularDrive> VarnelReactor_Sim::*drive;
    };
    for (const auto& [internalStep, field] : {Bar{10, &VarnelReactor_Sim::M5InnerlockingBarDrive},
                                              Bar{17, &VarnelReactor_Sim::lockingBarDrive}}) {
        SCOPED_TRACE(internalStep);
        PlayInto("module-5", internalStep, 0);
        const AngularDrive& drive = *(Sim().*field);
        const Interactable& handle = drive.object().GetInChildren<Interactable>();
        const auto open = [&] {
            return std::ranges::any_of(handle.colliders(), &Collider::running);
        };
        for (const double until = Now() + kShowing; !open() && Now() < until;) Frame();
        ASSERT_TRUE(open());

        // The user stands where the step has put them, and looks at the handle.
        CursorGuide guide;
        const vec3 grip = handle.colliders().front()->pose().position;
        const vec3 eye(0, 1.65F, 0);
        headset.input.head = {eye, LookRotation(guide.origin().Inverse() * grip - eye)};
        const auto mouse = [&](vec3 over, bool pressed, double seconds) {
            for (const double end = Now() + seconds; Now() < end;) {
                const Pose origin = guide.origin();
                const Pose head = origin * headset.input.head;
                const Ray cursor{head.position, glm::normalize(over - head.position)};
                Controller hand =
                    guide.GuideHand(head, cursor, pressed, ScriptedHeadset::kFrameTime);
                hand.palm = origin.Inverse() * hand.palm;
                hand.aim = origin.Inverse() * hand.aim;
                headset.input.hand(Side::Right) = hand;
                simulator.Frame(headset);
            }
        };
        const vec3 locked = drive.Carry(grip, 1);
        mouse(grip, false, 1);
        mouse(grip, true, 0.3);
        constexpr int kMoves = 60;
        for (int i = 1; i <= kMoves; ++i) {
            const float along = static_cast<float>(i) / kMoves;
            mouse(glm::mix(grip, locked, along), true, 1.5 / kMoves);
        }
        mouse(locked, false, 1);
        EXPECT_FALSE(handle.grabEnabled()) << "the bar stopped at " << drive.value();
    }
}

}  // namespace
}  // namespace varnel
