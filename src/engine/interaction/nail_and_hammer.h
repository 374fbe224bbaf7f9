#pragma once

#include <random>
#include <vector>

#include "runtime/audio/audio_source.h"
#include "runtime/toolkit/interactable.h"

namespace varnel {

/// Marks a surface that takes a nail.
class ForceAffected : public Component {
public:
    /// Its up direction points out of the surface.
    FIELD(Ref<Object>, surfaceNormal);
};

/// A hammer: it hits the nails that come into its trigger volume, as hard as it is fast.
class ForceGiver : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A nail. Set point first on a surface that takes it, it stands there and can be driven home.
class ForceTaker : public Component {
public:
    /// Its up direction runs from the nail's head to its point.
    FIELD(Ref<Object>, itemDirection);
    /// The nail goes in by the distance between these two.
    FIELD(Ref<Object>, StartNail);
    FIELD(Ref<Object>, EndNail);
    /// How far from square to the surface it may be set, in degrees.
    FIELD(float, normalAngleThreshold, 10.0F);
    FIELD(float, forceRequired, 25.0F);
    FIELD(Ref<Interactable>, interactableFacade);
    FIELD(std::vector<Clip>, HitSound);
    FIELD(ListenerList<>, OnReady);
    FIELD(ListenerList<>, OnUnReady);
    FIELD(ListenerList<float>, OnHit);
    FIELD(ListenerList<>, OnFinish);

    void Hit(float impulse);
    void Reset();
    void EnableHit() { canHit = true; }
    void DisableHit() { canHit = false; }

    void OnContact(Collider& other) override;

protected:
    void OnCreate() override;
    void OnStart() override { Reset(); }

private:
    Task HitTimeoutDone();

    Ref<AudioSource> audioSource;
    Ref<RigidBody> rb;
    float distanceToTravel = 0;
    float distanceLeft = 0;
    float forceAccumulated = 0;
    bool isOnValidSurface = false;
    bool canHit = true;
    bool isDone = false;
    bool preventMultiHit = false;
    Task timeout_;
    std::minstd_rand random_;
};

}  // namespace varnel
