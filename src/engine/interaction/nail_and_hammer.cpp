/*
 * A ForceGiver that touches a nail passes its speed to ForceTaker::Hit as the impulse. Hits count
 * only after OnContact has found the nail well enough aligned with a ForceAffected surface. Each
 * one adds to the accumulated force and sinks the nail by a matching share, until forceRequired is
 * reached and the nail can no longer be grabbed. Grabbing it before that resets all progress.
 */
#include "engine/interaction/nail_and_hammer.h"

#include "runtime/core/clock.h"

namespace varnel {
namespace {

constexpr float kHitTimeout = 0.5F;

}  // namespace

REGISTER_TYPE(ForceAffected);
REGISTER_TYPE(ForceGiver);
REGISTER_TYPE(ForceTaker);

void ForceGiver::OnTriggerEnter(Collider& other) {
    if (auto* nail = other.object().Find<ForceTaker>())
        nail->Hit(glm::length(object().Get<RigidBody>().velocity));
}

void ForceTaker::OnCreate() {
    rb = object().Get<RigidBody>();
    audioSource = object().Add<AudioSource>();
    audioSource->spatial = true;
    if (!interactableFacade) interactableFacade = object().Get<Interactable>();
    distanceToTravel = glm::distance(StartNail->position(), EndNail->position());
    interactableFacade->Grabbed.Add(this, [this] {
        log::Info("Nail was grabbed");
        Reset();
    });
}

void ForceTaker::Reset() {
    forceAccumulated = 0;
    distanceLeft = distanceToTravel;
    isDone = preventMultiHit = false;
    // A pending timeout from an earlier hit must not clear preventMultiHit during a later one.
    timeout_.Cancel();
    // OnUnReady is raised only if the nail was set on a surface.
    if (std::exchange(isOnValidSurface, false)) OnUnReady();
}

void ForceTaker::OnContact(Collider& other) {
    const auto* surface = other.object().Find<ForceAffected>();
    if (!surface) return;
    const vec3 inward = -surface->surfaceNormal->up();
    isOnValidSurface = AngleBetween(itemDirection->up(), inward) <= normalAngleThreshold;
    // Kinematic while set, so that physics does not move the nail.
    rb->kinematic = isOnValidSurface;
    if (!isOnValidSurface) return OnUnReady();
    // Removes the remaining tilt, so that the nail stands exactly square to the surface.
    object().SetRotation(quat(itemDirection->up(), inward) * object().rotation());
    OnReady();
}

void ForceTaker::Hit(float impulse) {
    if (preventMultiHit || isDone || !isOnValidSurface || !canHit) return;
    preventMultiHit = true;
    const float remaining = forceRequired - forceAccumulated;
    const bool home = impulse >= remaining;
    // The share of the remaining force is applied to the remaining distance. With 25 required, a
    // hit of 10 covers 40 percent of the way, and a following hit of 15 or more covers the rest.
    const float depth = home ? distanceLeft : impulse / remaining * distanceLeft;
    forceAccumulated = home ? forceRequired : forceAccumulated + impulse;
    distanceLeft -= depth;
    object().SetPosition(object().position() - kUp * depth);
    if (!HitSound.empty()) audioSource->PlayClip(HitSound[random_() % HitSound.size()]);
    // Further hits are ignored until this half second is over, so one blow is not counted twice.
    timeout_ = HitTimeoutDone();
    OnHit(impulse);
    if (!home) return;
    interactableFacade->DisableGrab();
    rb->kinematic = isDone = true;
    OnFinish();
}

Task ForceTaker::HitTimeoutDone() {
    co_await Delay(kHitTimeout);
    preventMultiHit = false;
}

}  // namespace varnel
