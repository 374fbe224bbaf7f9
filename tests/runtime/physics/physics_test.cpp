/*
 * Builds colliders from YAML and checks ray distances, trigger and contact callbacks, and where a
 * falling body settles. Toucher records the callbacks it receives, so its notes give their order.
 */
#include "support/scene_test.h"

namespace varnel {
namespace {

class Toucher : public Component {
public:
    void OnTriggerEnter(Collider&) override { notes += "enter "; }
    // Counted rather than noted, as the number of calls depends on how long the overlap lasts.
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { notes += "exit "; }
    void OnContact(Collider& other) override { notes += other.object().name() + ' '; }

    std::string notes;
    int stays = 0;
};
REGISTER_TYPE(Toucher);

using PhysicsTest = SceneTest;

TEST_F(PhysicsTest, RaysMeetEachShapeAtItsScaledSurface) {
    Make("{at: [0, 0, -3], scale: 2, turn: [0, 45, 0], Collider: {box: 1}}");
    Make("{at: [5, 0, -3], scale: 2, Collider: {sphere: 0.5}}");
    Make("{at: [9, 0, -3], Collider: {capsule: [0.1, 2], axis: Z}}");
    Make("{at: [9, 0, -1], Collider: {box: 0.5, trigger: true}}");
    // The box is 2 wide after scaling and turned 45 degrees, so its edge is √2 nearer than its
    // centre. The capsule's length of 2 includes its caps, and the trigger before it, 0.75 away,
    // does not stop the ray.
    for (const auto& [x, distance] : {std::pair(0.0F, 3 - std::sqrt(2.0F)), {5, 2}, {9, 2}}) {
        const auto hit = Physics::Get().Raycast({{x, 0, 0}}, 10);
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->distance, distance, 0.01) << x;
        EXPECT_NEAR(hit->collider->DistanceTo({x, 0, 0}), distance, 1e-4) << x;
    }
    EXPECT_FALSE(Physics::Get().Raycast({{5, 0, 0}}, 1.9F));
}

TEST_F(PhysicsTest, ABodyFallsThroughATriggerAndComesToRest) {
    Make("{name: Table, at: [0, -0.01, 0], Collider: {box: [2, 0.02, 2]}}");
    const auto& gate =
        Make("{at: [0, 0.6, 0], Collider: {box: [1, 0.3, 1], trigger: true}, Toucher: {}}")
            .Get<Toucher>();
    Make("{at: [0, 0.6, 0.4], Collider: {box: 0.1}}");
    const Object& ball =
        Make("{at: [0, 1, 0], RigidBody: {kinematic: false}, Collider: {box: 0.1}, Toucher: {}}");
    Wait(2);
    // The small box without a RigidBody overlaps the gate from the start, yet only the ball is
    // noted.
    EXPECT_EQ(gate.notes, "enter exit ") << "what has no body is not noticed";
    EXPECT_GT(gate.stays, 2);
    EXPECT_EQ(ball.Get<Toucher>().notes, "enter exit Table ");
    // The table's top is at 0, so a box 0.1 high rests with its centre at 0.05.
    EXPECT_THAT(ball.position(), IsNear(vec3(0, 0.05, 0), 0.01));
    EXPECT_LT(glm::length(ball.Get<RigidBody>().velocity), 0.01);
}

}  // namespace
}  // namespace varnel
