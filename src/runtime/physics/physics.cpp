/*
 * Mirrors each enabled collider as a Bullet object, answers ray and nearness queries from these
 * mirrors, and finds what is inside triggers. Queries first bring over colliders that have moved
 * or changed size, so they see the scene as it is now and not as the last step left it. A step
 * does the same, lets Dynamics move the bodies, brings their colliders over too, and then compares
 * the present meetings with the previous ones to tell entering, staying and leaving apart.
 */
#include "runtime/physics/physics.h"

#include <algorithm>
#include <map>

#include "runtime/core/clock.h"
#include "runtime/physics/dynamics.h"

namespace varnel {
namespace {

struct FilteredRay : btCollisionWorld::ClosestRayResultCallback {
    FilteredRay(vec3 from, vec3 to, const ColliderFilter& chosen)
        : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), filter(chosen) {}

    // Bullet asks this before it tests the exact shape, so a refused collider does not hide one
    // behind it. The distance is 0 when the ray starts inside, which rules that collider out, as
    // it does one whose surface the origin all but touches.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* collider =
            ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        const vec3 origin = FromBullet(m_rayFromWorld);
        return collider && filter(*collider) && collider->DistanceTo(origin) > 1e-4F;
    }

    // Held by reference, so the caller's filter must outlive the cast.
    const ColliderFilter& filter;
};

struct Candidates : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (ColliderOf(object)) found.push_back(object);
        return true;
    }

    std::vector<btCollisionObject*> found;
};

struct Penetration : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet may also report points that still have a gap between them; only touching or
        // overlapping ones count.
        found = found || point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

using TriggerHook = void (Component::*)(Collider&);

// Hooks may hide things, so what is active is looked at anew for each call.
void Tell(const Collider& own, Collider& other, TriggerHook hook) {
    Object* body = own.body() ? &own.body()->object() : nullptr;
    // A collider on a child tells its own object first and then the object of its body. When these
    // are the same, the second entry is null, so that nothing is told twice.
    for (const Object* object : {&own.object(), body == &own.object() ? nullptr : body}) {
        for (size_t i = 0; object && object->active() && i < object->components().size(); ++i) {
            log::Guarded([&] { (*object->components()[i].*hook)(other); });
        }
    }
}

}  // namespace

class Physics::World {
public:
    void Add(Collider& collider) {
        Proxy& proxy = *proxies_.emplace_back(std::make_unique<Proxy>());
        proxy.collider = &collider;
        proxy.object.setUserPointer(&collider);
        // The rising number gives the order of enabling, by which results are sorted and meetings
        // are keyed. A collider that is disabled and enabled again gets a new one, so its meetings
        // count as new.
        proxy.object.setUserIndex(++lastSerial_);
        proxy.object.setActivationState(ISLAND_SLEEPING);
        // This has to come before the object is added, as Bullet then reads its shape to find its
        // bounding box.
        Place(proxy);
        bullet_.world.addCollisionObject(&proxy.object, BulletWorld::kColliders,
                                         BulletWorld::kBodies);
    }

    void Remove(const Collider& collider) {
        std::erase_if(proxies_, [&](const auto& proxy) {
            // The world must let go of the object before the erasure frees the proxy that contains
            // it.
            if (proxy->collider == &collider) bullet_.world.removeCollisionObject(&proxy->object);
            return proxy->collider == &collider;
        });
    }

    void Cast(FilteredRay& ray) {
        Sync();
        bullet_.world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    }

    // Sorted, since the order of Bullet's tree depends on addresses and a run must repeat.
    std::vector<btCollisionObject*> Within(const Bounds& bounds) {
        Candidates candidates;
        bullet_.broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), candidates);
        std::ranges::sort(candidates.found, {}, &btCollisionObject::getUserIndex);
        return std::move(candidates.found);
    }

    void Sync() {
        for (const auto& proxy : proxies_) {
            const Collider& collider = *proxy->collider;
            // The revision tells of changes to the object, and the written size of changes to the
            // collider's own fields, which the revision need not show.
            if (proxy->revision == collider.object().revision() &&
                proxy->written == Written(collider))
                continue;
            proxy->collider->NoteMoved(Now());
            Place(*proxy);
            bullet_.world.updateSingleAabb(&proxy->object);
        }
    }

    void Step() {
        // The first pass puts carried colliders where falling bodies should meet them; the one
        // after the dynamics lets triggers see where those bodies have come to.
        Sync();
        dynamics_.Step();
        Sync();
        const Meetings before = std::exchange(meetings_, FindMeetings());
        for (const auto& [key, meeting] : before) {
            if (!meetings_.contains(key)) Report(meeting, &Component::OnTriggerExit);
        }
        for (const auto& [key, meeting] : meetings_) {
            // A hook called earlier in this step may have switched one of them off.
            if (!meeting.first->running() || !meeting.second->running()) continue;
            Report(meeting,
                   before.contains(key) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
        }
    }

private:
    struct Proxy {
        Collider* collider = nullptr;
        std::unique_ptr<btCollisionShape> shape;
        btCollisionObject object;
        uint32_t revision = 0;
        vec3 written{0};
        vec3 halfSize{0};
    };
    using Meeting = std::pair<Ref<Collider>, Ref<Collider>>;
    using Meetings = std::map<std::pair<int, int>, Meeting>;

    // The size as the collider's fields give it, to notice when code resizes one.
    static vec3 Written(const Collider& collider) {
        // A capsule of (0.2, 1.8) gives (0.2, 1.8, 0) and a sphere of 0.5 gives (0, 0, 0.5).
        return collider.box.value_or(
            vec3(collider.capsule.value_or(vec2(0)), collider.sphere.value_or(0)));
    }

    void Place(Proxy& proxy) {
        const Collider& collider = *proxy.collider;
        proxy.revision = collider.object().revision();
        proxy.written = Written(collider);
        proxy.object.setWorldTransform(ToBullet(collider.pose()));
        // A collider that has only moved keeps its shape and its cached pairs.
        if (proxy.shape && glm::distance(proxy.halfSize, collider.halfSize()) < 1e-5F) return;
        // Cached pairs may hold collision data made for the old shape, so they are dropped before
        // it is replaced. There is no handle yet when `Add` places a new proxy.
        if (btBroadphaseProxy* handle = proxy.object.getBroadphaseHandle()) {
            bullet_.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(handle,
                                                                              &bullet_.dispatcher);
        }
        proxy.halfSize = collider.halfSize();
        proxy.shape = MakeShape(collider);
        proxy.object.setCollisionShape(proxy.shape.get());
    }

    Meetings FindMeetings() {
        Meetings meetings;
        for (const auto& proxy : proxies_) {
            Collider& trigger = *proxy->collider;
            if (!trigger.trigger) continue;
            for (btCollisionObject* candidate : Within(trigger.bounds())) {
                Collider& other = *ColliderOf(candidate);
                // Two triggers find each other from both sides. Sorting the numbers makes 7 with 3
                // and 3 with 7 the same key, so they meet once.
                const std::pair<int, int> key =
                    std::minmax({proxy->object.getUserIndex(), candidate->getUserIndex()});
                // Two colliders without a body both give null here and are passed over, as are
                // parts of one body and the trigger itself.
                if (trigger.body() == other.body() || meetings.contains(key)) continue;
                Penetration penetration;
                bullet_.world.contactPairTest(&proxy->object, candidate, penetration);
                if (penetration.found) meetings.emplace(key, Meeting(trigger, other));
            }
        }
        return meetings;
    }

    static void Report(const Meeting& meeting, TriggerHook hook) {
        const auto& [trigger, other] = meeting;
        if (!trigger || !other) return;
        Tell(*trigger, *other, hook);
        Tell(*other, *trigger, hook);
    }

    BulletWorld bullet_;
    // Declared after `bullet_` and so destroyed before it, since its destructor still takes bodies
    // out of that world.
    Dynamics dynamics_{bullet_};
    std::vector<std::unique_ptr<Proxy>> proxies_;
    Meetings meetings_;
    int lastSerial_ = 0;
};

Physics::Physics() : world_(std::make_unique<World>()) {}

// Defined here, where World is complete, as the unique_ptr needs that to delete it.
Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, const ColliderFilter& filter) {
    // Written this way round, the test also turns away a NaN length.
    if (!(length > 1e-5F)) return std::nullopt;
    FilteredRay cast(ray.origin, ray.At(length), filter);
    world_->Cast(cast);
    if (!cast.hasHit()) return std::nullopt;
    // The fraction is the share of the ray that was covered: 0.25 of a length of 8 is a distance
    // of 2.
    return RayHit{ColliderOf(cast.m_collisionObject), FromBullet(cast.m_hitPointWorld),
                  FromBullet(cast.m_hitNormalWorld), cast.m_closestHitFraction * length};
}

std::vector<Collider*> Physics::Near(vec3 point, float radius, const ColliderFilter& filter) {
    world_->Sync();
    std::vector<Collider*> near;
    for (const btCollisionObject* candidate : world_->Within({point - radius, point + radius})) {
        Collider* collider = ColliderOf(candidate);
        // The search box reaches beyond the radius at its corners. With radius 1, a point at (0.9,
        // 0.9, 0) from the middle lies in the box but is 1.27 away.
        if (filter(*collider) && collider->DistanceTo(point) <= radius) {
            near.push_back(collider);
        }
    }
    return near;
}

void Physics::Step() {
    world_->Step();
}

void Physics::Add(Collider& collider) {
    world_->Add(collider);
}

void Physics::Remove(Collider& collider) {
    world_->Remove(collider);
}

}  // namespace varnel
