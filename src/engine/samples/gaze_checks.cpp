/*
 * Both components test the headset's pose afresh in each frame, one by casting a ray and one by
 * comparing directions, so they signal again for as long as the test holds.
 */
#include "engine/samples/gaze_checks.h"

#include "runtime/physics/physics.h"

namespace varnel {
namespace {

constexpr float kShownLength = 10;
constexpr float kSightLength = 50;
constexpr Color kGreen{0, 1, 0, 1};
constexpr float kInFront = 0.707F;

}  // namespace

REGISTER_TYPE(Raycasttest);
REGISTER_TYPE(LookingAtTheCorretObj);

void Raycasttest::OnUpdate() {
    const Ray sight{Headset->position(), Headset->forward()};
    if (debugRay) debugRay->Show(std::array{sight.origin, sight.At(kShownLength)}, kGreen);
    const auto hit = ray ? Physics::Get().Raycast(sight, kSightLength) : std::nullopt;
    if (hit && hit->collider->object().tag() == "Cloth") checkObj();
}

void LookingAtTheCorretObj::OnUpdate() {
    dirToTarget = glm::normalize(taget->position() - Headset->position());
    Dot = glm::dot(Headset->forward(), dirToTarget);
    front = Dot > kInFront;
    if (front) log::Info("Taget Hit");
}

}  // namespace varnel
