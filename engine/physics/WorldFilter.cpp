// Which colliders touch: layers, ignored pairs and bodies, decided once when the broadphase makes a pair
// (and again for the pairs already made when the rules change), and the surface materials of each new
// contact.

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldBullet.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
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
    return PhysicsWorld::Get().ChildPairAllowed(*ca, *cb);
}

/// A refused pair is never made, so the narrow phase only ever sees pairs that may touch.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(btOverlappingPairCache& cache) : cache_(cache) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // The broadphase offers every overlap again whenever a box moves on; a pair it already has was
        // decided when made (and is decided again when the rules change), and the cache keeps it whatever
        // this answers.
        return cache_.findPair(a, b) != nullptr || BroadphaseAllows(*a, *b);
    }

private:
    btOverlappingPairCache& cache_;
};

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

/// Whether a compound pair's pass would change nothing: the objects' own boxes, grown by the contact
/// threshold, are apart, so no child's box touches the other object, and the pair keeps no child pair for
/// the pass to drop. Its child pairs are made when its children near the other object, and their manifolds'
/// order is the solve's order, so a pair still holding one is run to drop it as it always is.
bool IdleCompoundPair(const btBroadphasePair& pair) {
    const btBroadphaseProxy& a = *pair.m_pProxy0;
    const btBroadphaseProxy& b = *pair.m_pProxy1;
    if (pair.m_algorithm == nullptr ||
        TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax)) {
        return false;
    }
    // Of two compounds, the first is the one whose children the pair's algorithm keeps.
    const btCollisionShape* shape =
        static_cast<const btCollisionObject*>(a.m_clientObject)->getCollisionShape();
    if (!shape->isCompound()) {
        shape = static_cast<const btCollisionObject*>(b.m_clientObject)->getCollisionShape();
        if (!shape->isCompound()) {
            return false; // a single shape's first pass makes its manifold
        }
    }
    const auto& compound = *static_cast<const btCompoundShape*>(shape);
    if (compound.getDynamicAabbTree() != nullptr) {
        return false;
    }
    const auto& algorithm = *static_cast<const btCompoundCollisionAlgorithm*>(pair.m_algorithm);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (algorithm.getChildAlgorithm(i) != nullptr) {
            return false;
        }
    }
    return true;
}

/// Bullet runs a pair's narrow phase whenever the broadphase's padded boxes overlap; idle ones are left.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    if (!IdleCompoundPair(pair)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }
}

} // namespace

bool BroadphaseAllows(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    if ((a.m_collisionFilterGroup & b.m_collisionFilterMask) == 0 ||
        (b.m_collisionFilterGroup & a.m_collisionFilterMask) == 0) {
        return false;
    }
    return PhysicsWorld::Get().ObjectsAllowed(*static_cast<const btCollisionObject*>(a.m_clientObject),
                                              *static_cast<const btCollisionObject*>(b.m_clientObject));
}

void InstallNearCallback(btCollisionDispatcher& dispatcher) {
    dispatcher.setNearCallback(&NearCallback);
}

std::unique_ptr<btOverlapFilterCallback> MakePairFilter(btOverlappingPairCache& cache) {
    return std::make_unique<PairFilter>(cache);
}

void InstallCallbacks() {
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

bool PhysicsWorld::ChildPairAllowed(const Collider& a, const Collider& b) const {
    auto alone = [](const Collider& c) {
        return c.object_ || c.host_ == nullptr || c.host_->colliders_.size() == 1;
    };
    if (alone(a) && alone(b)) {
        return true; // the only pair of the two objects: decided when the broadphase made it
    }
    return PairAllowed(a, b);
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

namespace Engine::Detail {

namespace {

btDbvtAabbMm BoxOf(const btBroadphaseProxy& proxy) {
    // The broadphase's own (padded) box: a pair exists exactly while two of these overlap.
    return static_cast<const btDbvtProxy&>(proxy).leaf->volume;
}

} // namespace

btCollisionObject* PhysicsWorld::ObjectOf(const Collider& collider) const {
    btCollisionObject* object = collider.object_.get();
    if (object == nullptr) {
        const Rigidbody* host = collider.host_;
        if (host == nullptr || !host->inWorld_ ||
            std::find(host->colliders_.begin(), host->colliders_.end(), &collider) ==
                host->colliders_.end()) {
            return nullptr;
        }
        object = host->body_.get();
    }
    return object->getBroadphaseHandle() != nullptr ? object : nullptr;
}

void PhysicsWorld::SetIgnored(Collider& a, Collider& b, bool ignore) {
    ignoredPairs.Set(a.GetInstanceID(), b.GetInstanceID(), ignore);
    if (!bullet_) {
        return;
    }
    btCollisionObject* oa = ObjectOf(a);
    btCollisionObject* ob = ObjectOf(b);
    if (oa == nullptr || ob == nullptr || oa == ob) {
        return; // decided when they are added to the world
    }
    btBroadphaseProxy& pa = *oa->getBroadphaseHandle();
    btBroadphaseProxy& pb = *ob->getBroadphaseHandle();
    btOverlappingPairCache& cache = *bullet_->broadphase->getOverlappingPairCache();
    if (ignore) {
        // Its contacts go with it: a newly ignored pair must not keep pushing. Between bodies of several
        // colliders the pair may stay for the others, made afresh so that no contact of the two is kept.
        cache.removeOverlappingPair(&pa, &pb, bullet_->dispatcher.get());
    }
    if (Intersect(BoxOf(pa), BoxOf(pb))) {
        // The broadphase offers a pair only when the boxes start to overlap: one refused earlier is made
        // here.
        cache.addOverlappingPair(&pa, &pb); // filtered there
    }
}

void PhysicsWorld::RefilterObject(btCollisionObject& object) {
    btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    btOverlappingPairCache& cache = *bullet_->broadphase->getOverlappingPairCache();
    struct Refused final : btOverlapCallback {
        const btBroadphaseProxy* proxy;
        explicit Refused(const btBroadphaseProxy* p) : proxy(p) {}
        bool processOverlap(btBroadphasePair& pair) override {
            if (pair.m_pProxy0 != proxy && pair.m_pProxy1 != proxy) {
                return false;
            }
            // A pair of a body of several colliders is made afresh: it may stay for some of them while the
            // contacts of others must go.
            return !BroadphaseAllows(*pair.m_pProxy0, *pair.m_pProxy1) || Compound(*pair.m_pProxy0) ||
                   Compound(*pair.m_pProxy1);
        }
        static bool Compound(const btBroadphaseProxy& p) {
            return static_cast<const btCollisionObject*>(p.m_clientObject)->getCollisionShape()->isCompound();
        }
    } refused(&proxy);
    cache.processAllOverlappingPairs(&refused, bullet_->dispatcher.get());
    struct Offer final : btBroadphaseAabbCallback {
        btBroadphaseProxy* proxy;
        btOverlappingPairCache* cache;
        Offer(btBroadphaseProxy* p, btOverlappingPairCache* c) : proxy(p), cache(c) {}
        bool process(const btBroadphaseProxy* other) override {
            if (other != proxy) {
                cache->addOverlappingPair(proxy, const_cast<btBroadphaseProxy*>(other)); // filtered there
            }
            return true;
        }
    } offer(&proxy, &cache);
    const btDbvtAabbMm box = BoxOf(proxy);
    bullet_->broadphase->aabbTest(box.Mins(), box.Maxs(), offer);
}

void PhysicsWorld::RefilterPairs() {
    // Layers are written on the game object without a word to the world: each collider's is compared with
    // the one its pairs were decided by.
    const std::uint32_t version = PhysicsSettings::Version();
    const bool all = refilterAll_ || version != filterVersion_;
    refilterAll_ = false;
    filterVersion_ = version;
    std::vector<btCollisionObject*> stale;
    for (Collider* collider : colliders_) {
        const std::int32_t layer = collider->gameObject()->layer();
        if (layer == collider->pairLayer_ && !all) {
            continue;
        }
        collider->pairLayer_ = layer;
        // In the colliders' order, not the objects' addresses: the pairs' order steers the solve.
        btCollisionObject* object = ObjectOf(*collider);
        if (object != nullptr && std::find(stale.begin(), stale.end(), object) == stale.end()) {
            stale.push_back(object);
        }
    }
    for (btCollisionObject* object : stale) {
        RefilterObject(*object);
    }
}

} // namespace Engine::Detail
