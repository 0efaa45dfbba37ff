// Which colliders touch: layers, ignored pairs and bodies, checked for every pair Bullet looks at, and
// the surface materials of each new contact.

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldBullet.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <algorithm>

namespace Engine::Detail {

namespace {

bool Kinematicish(const Rigidbody* body) {
    return body == nullptr || body->isKinematic();
}

bool ChildShapesAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (ca == nullptr || cb == nullptr) {
        return true;
    }
    return PhysicsWorld::Get().PairAllowed(*ca, *cb);
}

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!PhysicsWorld::Get().ObjectsAllowed(*a, *b)) {
        // Forget the pair's contacts at once: a newly ignored pair must not keep pushing.
        if (pair.m_algorithm != nullptr) {
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

float CombineOf(const Collider* a, const Collider* b, bool friction) {
    static const PhysicMaterial fallback;
    const PhysicMaterial& ma = a != nullptr && a->sharedMaterial() ? *a->sharedMaterial() : fallback;
    const PhysicMaterial& mb = b != nullptr && b->sharedMaterial() ? *b->sharedMaterial() : fallback;
    if (friction) {
        return PhysicMaterial::Combine(ma.dynamicFriction, ma.frictionCombine, mb.dynamicFriction,
                                       mb.frictionCombine);
    }
    return PhysicMaterial::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
}

bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                  const btCollisionObjectWrapper* w1, int, int) {
    const Collider* a = PhysicsWorld::ColliderOfShape(w0->getCollisionShape(), w0->getCollisionObject());
    const Collider* b = PhysicsWorld::ColliderOfShape(w1->getCollisionShape(), w1->getCollisionObject());
    point.m_combinedFriction = CombineOf(a, b, true);
    point.m_combinedRestitution = CombineOf(a, b, false);
    return true;
}

} // namespace

void InstallCallbacks(btCollisionDispatcher& dispatcher) {
    dispatcher.setNearCallback(&NearCallback);
    gCompoundChildShapePairCallback = &ChildShapesAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildShapesAllowed;
    gContactAddedCallback = &ContactAdded;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object == nullptr) {
        return nullptr;
    }
    if (object->getUserIndex() == TagCollider) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    if (object->getUserIndex() == TagBody) {
        const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
        if (body->colliders_.empty()) {
            return nullptr;
        }
        if (childIndex < 0 || childIndex >= static_cast<int>(body->colliders_.size())) {
            childIndex = 0;
        }
        return body->colliders_[static_cast<std::size_t>(childIndex)];
    }
    return nullptr;
}

Collider* PhysicsWorld::ColliderOfShape(const btCollisionShape* shape, const btCollisionObject* object) {
    if (shape != nullptr && shape->getUserPointer() != nullptr) {
        return static_cast<Collider*>(shape->getUserPointer());
    }
    return ColliderOf(object, 0);
}

bool PhysicsWorld::PairAllowed(const Collider& a, const Collider& b) const {
    if (&a == &b) {
        return false;
    }
    const Rigidbody* ra = a.host_;
    const Rigidbody* rb = b.host_;
    if (ra == rb && ra != nullptr) {
        return false;
    }
    if (ra == nullptr && rb == nullptr) {
        return false;
    }
    const bool trigger = a.isTrigger_ || b.isTrigger_;
    if (!trigger && Kinematicish(ra) && Kinematicish(rb)) {
        return false; // kinematic and static colliders do not push each other
    }
    if ((ra != nullptr && !ra->detectCollisions()) || (rb != nullptr && !rb->detectCollisions())) {
        return false;
    }
    if (!PhysicsSettings::LayersCollide(a.gameObject()->layer(), b.gameObject()->layer())) {
        return false;
    }
    if (!ignoredPairs.empty()) {
        if (ignoredPairs.Contains(a.GetInstanceID(), b.GetInstanceID())) {
            return false;
        }
    }
    return true;
}

bool PhysicsWorld::ObjectsAllowed(const btCollisionObject& a, const btCollisionObject& b) const {
    auto collidersOf = [](const btCollisionObject& o, const Collider* const*& begin, std::size_t& count,
                          const Collider*& single) {
        if (o.getUserIndex() == TagBody) {
            const auto* body = static_cast<const Rigidbody*>(o.getUserPointer());
            begin = body->colliders_.data();
            count = body->colliders_.size();
        } else {
            single = static_cast<const Collider*>(o.getUserPointer());
            begin = &single;
            count = single != nullptr ? 1 : 0;
        }
    };
    const Collider* singleA = nullptr;
    const Collider* singleB = nullptr;
    const Collider* const* listA = nullptr;
    const Collider* const* listB = nullptr;
    std::size_t countA = 0;
    std::size_t countB = 0;
    collidersOf(a, listA, countA, singleA);
    collidersOf(b, listB, countB, singleB);
    for (std::size_t i = 0; i < countA; ++i) {
        for (std::size_t j = 0; j < countB; ++j) {
            if (PairAllowed(*listA[i], *listB[j])) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Engine::Detail
