/*
 * Simulates bodies that are not kinematic in Bullet and measures how fast the kinematic ones are
 * moved. Each step first drops the bodies that were caught, then measures or releases the others,
 * copies poses and velocities into Bullet, advances it and copies the results back. The scene
 * therefore holds the state between steps, and code may change a body's pose or velocity there.
 * Contacts are reported last, when all the falling bodies have their new poses.
 */
#include "runtime/physics/dynamics.h"

#include <algorithm>

#include "runtime/core/clock.h"

namespace varnel {
namespace {

// Hand-sized things fall through thin tables at the plain step.
constexpr int kSubsteps = 4;
constexpr float kTouchDistance = 0.002F;

vec3 TurnBetween(quat from, quat to) {
    quat turn = to * glm::conjugate(from);
    // A quaternion and its negative are the same rotation, and a positive w picks the shorter way
    // round. A turn of 270 degrees has w = -0.71; negated, it reads as 90 degrees about the
    // opposite axis.
    if (turn.w < 0) turn = -turn;
    const vec3 axis(turn.x, turn.y, turn.z);
    const float sine = glm::length(axis);
    // The length of the vector part is the sine of half the angle, hence the factor 2. Next to no
    // turn has no usable axis, and dividing by its length could give NaN.
    return sine < 1e-6F ? vec3(0) : axis / sine * 2.0F * std::atan2(sine, turn.w);
}

}  // namespace

Dynamics::~Dynamics() {
    // The world keeps plain pointers to the rigid bodies, so they leave it before they are freed.
    for (const auto& falling : falling_) bullet_.world.removeRigidBody(falling->rigid.get());
}

void Dynamics::Release(RigidBody& body) {
    std::vector<Collider*> colliders = body.object().FindAll<Collider>();
    // Colliders below a nested RigidBody belong to that one and are left out here.
    std::erase_if(colliders,
                  [&](Collider* c) { return !c->running() || c->trigger || c->body() != &body; });
    // Without colliders nothing is added to `falling_`, so `Step` tries this body again at each
    // step until it has one.
    if (colliders.empty()) return;

    Falling& falling = *falling_.emplace_back(std::make_unique<Falling>());
    const Pose place = body.object().pose();
    Bounds bounds;
    for (const Collider* collider : colliders) bounds.Include(collider->bounds());
    falling.body = body;
    // Bullet turns a body about its own origin, so that origin is put in the middle of the joint
    // bounds. For an unturned object at height 1 whose bounds have their middle at 1.5, `center`
    // is 0.5 up.
    falling.center = {place.Inverse() * bounds.center()};
    for (const Collider* collider : colliders) {
        falling.compound.addChildShape(
            ToBullet((place * falling.center).Inverse() * collider->pose()),
            falling.shapes.emplace_back(MakeShape(*collider)).get());
    }
    btVector3 inertia;
    falling.compound.calculateLocalInertia(body.mass, inertia);
    falling.rigid = std::make_unique<btRigidBody>(body.mass, nullptr, &falling.compound, inertia);
    falling.rigid->setCenterOfMassTransform(ToBullet(place * falling.center));
    // The first collider stands for the whole body when `Touching` looks up what another body has
    // met.
    falling.rigid->setUserPointer(colliders.front());
    falling.rigid->setDamping(0.05F, 0.5F);
    falling.rigid->setActivationState(DISABLE_DEACTIVATION);
    bullet_.world.addRigidBody(falling.rigid.get(), BulletWorld::kBodies,
                               BulletWorld::kBodies | BulletWorld::kColliders);
}

void Dynamics::Step() {
    std::erase_if(falling_, [this](const auto& falling) {
        const bool caught = !falling->body || !falling->body->running() || falling->body->kinematic;
        if (caught) bullet_.world.removeRigidBody(falling->rigid.get());
        return caught;
    });
    for (RigidBody* body : RigidBody::Running()) {
        const auto isThis = [body](const auto& falling) { return falling->body.get() == body; };
        // A carried body moves once a frame, and frames do not keep step with the physics.
        const auto seconds = static_cast<float>(Now() - std::exchange(body->lastTime_, Now()));
        body->simulated_ = !body->kinematic;
        // If the clock has not advanced, the last speeds stand and `lastPose_` is kept, so the
        // move counts in the next measurement. A move of 0.02 metres in 0.01 seconds gives 2
        // metres a second.
        if (body->kinematic && seconds > 0) {
            const Pose before = std::exchange(body->lastPose_, body->object().pose());
            body->velocity = (body->lastPose_.position - before.position) / seconds;
            body->angularVelocity =
                TurnBetween(before.rotation, body->lastPose_.rotation) / seconds;
        } else if (!body->kinematic && std::ranges::none_of(falling_, isThis)) {
            // The velocity measured while it was carried is still set, so a body that is let go
            // flies on with it.
            Release(*body);
        }
    }
    if (falling_.empty()) return;

    for (const auto& falling : falling_) {
        const RigidBody& body = *falling->body;
        falling->rigid->setCenterOfMassTransform(ToBullet(body.object().pose() * falling->center));
        falling->rigid->setLinearVelocity(ToBullet(body.velocity));
        falling->rigid->setAngularVelocity(ToBullet(body.angularVelocity));
    }
    // With 0 as the most substeps, Bullet advances by exactly the time given instead of saving up
    // time and interpolating.
    for (int i = 0; i < kSubsteps; ++i) bullet_.world.stepSimulation(kFixedStep / kSubsteps, 0);
    std::vector<std::pair<Ref<Object>, Ref<Collider>>> contacts;
    for (const auto& falling : falling_) {
        RigidBody& body = *falling->body;
        // The rigid body sits at pose * center, so the inverse of `center` leads back to the
        // object's pose.
        body.lastPose_ =
            FromBullet(falling->rigid->getWorldTransform()) * falling->center.Inverse();
        body.object().SetPose(body.lastPose_);
        body.velocity = FromBullet(falling->rigid->getLinearVelocity());
        body.angularVelocity = FromBullet(falling->rigid->getAngularVelocity());
        const auto before = std::exchange(falling->touching, Touching(*falling->rigid));
        for (const Ref<Collider>& other : falling->touching) {
            // Only what was not touched after the previous step counts, so resting on a table
            // reports it once.
            if (std::ranges::count(before, other) == 0) contacts.emplace_back(falling->body, other);
        }
    }
    for (const auto& contact : contacts) {
        // Named apart, as not every compiler lets a lambda take a structured binding.
        const Ref<Object>& object = contact.first;
        const Ref<Collider>& other = contact.second;
        // NOLINTNEXTLINE(modernize-loop-convert): a range would go stale when the list grows.
        for (size_t i = 0; i < object->components().size(); ++i) {
            log::Guarded([&] { object->components()[i]->OnContact(*other); });
        }
    }
}

std::vector<Ref<Collider>> Dynamics::Touching(const btRigidBody& rigid) const {
    std::vector<Ref<Collider>> touching;
    for (int i = 0; i < bullet_.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& pair = *bullet_.dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold while two bounding boxes overlap, even if the shapes are apart,
        // so the distance of each contact point decides. It is negative where they overlap.
        if (pair.getBody0() != &rigid && pair.getBody1() != &rigid) continue;
        const btCollisionObject* other =
            pair.getBody0() == &rigid ? pair.getBody1() : pair.getBody0();
        for (int point = 0; point < pair.getNumContacts(); ++point) {
            if (pair.getContactPoint(point).getDistance() > kTouchDistance) continue;
            const Ref collider = static_cast<Collider*>(other->getUserPointer());
            if (std::ranges::count(touching, collider) == 0) touching.push_back(collider);
        }
    }
    return touching;
}

}  // namespace varnel
