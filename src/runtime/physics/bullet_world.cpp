/*
 * Sets up Bullet's world and translates poses and collider shapes for it. The near callback set in
 * the constructor decides which overlapping pairs go on to Bullet's own contact handling; a pair
 * it returns from early gets no contacts.
 */
#include "runtime/physics/bullet_world.h"

#include "runtime/physics/rigid_body.h"

namespace varnel {
namespace {

constexpr float kGravity = 9.81F;
constexpr float kBoxMargin = 0.001F;

// A body meets neither triggers nor the colliders of falling bodies, its own among them.
void SolidPairsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                    const btDispatcherInfo& info) {
    for (const btBroadphaseProxy* proxy : {pair.m_pProxy0, pair.m_pProxy1}) {
        const Collider* collider =
            ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (collider && (collider->trigger || (collider->body() && !collider->body()->kinematic)))
            return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

btTransform ToBullet(const Pose& pose) {
    const quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Here `w` comes first, while Bullet's constructor takes it last.
    return {FromBullet(transform.getOrigin()), quat(q.w(), q.x(), q.y(), q.z())};
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider) {
    const vec3 half = collider.halfSize();
    if (collider.shape() == Collider::Shape::Sphere) return std::make_unique<btSphereShape>(half.x);
    if (collider.shape() == Collider::Shape::Capsule) {
        // Bullet measures a capsule's length between the centres of its round ends. Half sizes of
        // 0.5, 1 and 0.5 along Y give radius 0.5 and length 1, so 2 in all.
        const float radius = half[(collider.axis + 1) % 3];
        const float length = 2 * (half[collider.axis] - radius);
        if (collider.axis == X) return std::make_unique<btCapsuleShapeX>(radius, length);
        if (collider.axis == Z) return std::make_unique<btCapsuleShapeZ>(radius, length);
        return std::make_unique<btCapsuleShape>(radius, length);
    }
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    box->setMargin(kBoxMargin);
    return box;
}

BulletWorld::BulletWorld() {
    world.setGravity({0, -kGravity, 0});
    // Bullet then refreshes the bounds of active objects only, so whoever moves an inactive one
    // must update its bounds.
    world.setForceUpdateAllAabbs(false);
    dispatcher.setNearCallback(SolidPairsOnly);
}

}  // namespace varnel
