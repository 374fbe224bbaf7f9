#pragma once

#include <memory>
#include <vector>

#include "runtime/physics/bullet_world.h"
#include "runtime/physics/rigid_body.h"

namespace varnel {

/// Moves the bodies that fall, measures the speed of those that are carried, and reports contacts.
class Dynamics {
public:
    explicit Dynamics(BulletWorld& bullet) : bullet_(bullet) {}
    ~Dynamics();

    void Step();

private:
    struct Falling {
        Ref<RigidBody> body;
        /// The centre of mass, seen from the body's object.
        Pose center;
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        btCompoundShape compound;
        std::unique_ptr<btRigidBody> rigid;
        std::vector<Ref<Collider>> touching;
    };

    void Release(RigidBody& body);
    std::vector<Ref<Collider>> Touching(const btRigidBody& rigid) const;

    BulletWorld& bullet_;
    std::vector<std::unique_ptr<Falling>> falling_;
};

}  // namespace varnel
