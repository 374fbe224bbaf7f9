#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "runtime/physics/collider.h"

namespace varnel {

inline btVector3 ToBullet(vec3 v) {
    return {v.x, v.y, v.z};
}
inline vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btTransform ToBullet(const Pose& pose);
Pose FromBullet(const btTransform& transform);

/// A collider's shape at its size in the world.
std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider);

/// Bullet's world with the parts that it is made of. It holds two kinds of object: one for each
/// collider, which answers queries and stops bodies, and one for each body that falls.
struct BulletWorld {
    enum Group { kColliders = 1, kBodies = 2 };

    BulletWorld();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// The collider that a Bullet object stands for; null for a body's.
inline Collider* ColliderOf(const btCollisionObject* object) {
    return btRigidBody::upcast(object) ? nullptr : static_cast<Collider*>(object->getUserPointer());
}

}  // namespace varnel
