#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convert.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldBullet.h"

#include <BulletCollision/CollisionShapes/btTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>

namespace Engine {

namespace {

using Detail::PhysicsWorld;

constexpr float LongestRay = 1e6f;

struct Filter {
    std::int32_t mask;
    bool triggers;

    Filter(std::int32_t layerMask, QueryTriggerInteraction interaction)
        : mask(layerMask), triggers(interaction == QueryTriggerInteraction::Collide ||
                                    (interaction == QueryTriggerInteraction::UseGlobal &&
                                     PhysicsWorld::Get().queriesHitTriggers)) {}

    bool Accepts(const Collider* c) const {
        if (c == nullptr || !c->IsAlive()) {
            return false;
        }
        if (c->isTrigger() && !triggers) {
            return false;
        }
        const int layer = c->gameObject()->layer();
        return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(mask) & (1u << layer)) != 0;
    }
};

/// The collider a query result names: the compound child for a body, the object's collider otherwise.
Collider* ResultCollider(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    const int child =
        object->getUserIndex() == Detail::TagBody && info != nullptr ? info->m_triangleIndex : 0;
    return PhysicsWorld::ColliderOf(object, child);
}

/// Bullet's convex ray test reports a ray starting within a shape's collision margin (a few centimetres) as
/// starting inside it, so a ray that starts just short of a face would miss that face. Rays are cast from
/// this far behind their origin, and what lies behind the origin is dropped.
constexpr float RayBackOff = 0.1f;
/// A hit closer to the origin than this, per metre of the origin's distance from the world's centre (float
/// precision shrinks with it), counts as the ray starting on the surface, which it does not hit.
constexpr float SurfaceStartPerMetre = 1e-6f;

struct RayHits : btCollisionWorld::RayResultCallback {
    Filter filter;
    bool closestOnly;
    std::vector<std::pair<float, RaycastHit>> hits;
    btVector3 from;
    btVector3 to;
    float backOff;
    float onSurface;

    RayHits(const Filter& f, bool closest, const btVector3& a, const btVector3& b, float back, float surface)
        : filter(f), closestOnly(closest), from(a), to(b), backOff(back), onSurface(surface) {
        // Mesh triangles are one-sided for queries: a ray from behind passes through.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Collider* collider = ResultCollider(result.m_collisionObject, result.m_localShapeInfo);
        if (!filter.Accepts(collider)) {
            return m_closestHitFraction;
        }
        const float fraction = result.m_hitFraction;
        const float distance = fraction * (to - from).length() - backOff;
        if (distance < onSurface) {
            return m_closestHitFraction;
        }
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_collisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        RaycastHit hit;
        hit.collider = collider;
        hit.point = Detail::FromBt(from.lerp(to, fraction));
        hit.normal = Detail::FromBt(normal.safeNormalize());
        hit.distance = distance;
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const auto& h) { return h.second.collider == collider; });
        if (same != hits.end()) {
            if (fraction < same->first) {
                *same = {fraction, hit};
            }
        } else {
            hits.emplace_back(fraction, hit);
        }
        m_collisionObject = result.m_collisionObject;
        if (closestOnly) {
            m_closestHitFraction = std::min(m_closestHitFraction, fraction);
        }
        return m_closestHitFraction;
    }
};

std::vector<RaycastHit> CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                                std::int32_t mask, QueryTriggerInteraction triggers, bool closestOnly) {
    std::vector<RaycastHit> out;
    btCollisionWorld* world = PhysicsWorld::Get().QueryWorld();
    const float length = direction.Magnitude();
    if (world == nullptr || length <= 1e-12f || !(maxDistance > 0.0f)) {
        return out;
    }
    const float distance = std::min(maxDistance, LongestRay);
    const Vector3 unit = direction * (1.0f / length);
    const btVector3 from = Detail::ToBt(origin - unit * RayBackOff);
    const btVector3 to = Detail::ToBt(origin + unit * distance);
    const float onSurface = SurfaceStartPerMetre * std::max(1.0f, origin.Magnitude());
    RayHits hits(Filter(mask, triggers), closestOnly, from, to, RayBackOff, onSurface);
    world->rayTest(from, to, hits);
    std::stable_sort(hits.hits.begin(), hits.hits.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& h : hits.hits) {
        out.push_back(h.second);
        if (closestOnly) {
            break;
        }
    }
    return out;
}

/// Whether a sweep's hit on a mesh triangle comes from behind it: the swept shape's centre, at the time of
/// the hit, lies on the back side of the triangle (its front is where (b - a) x (c - a) points).
bool FromBehind(const btCollisionWorld::LocalConvexResult& result, const btVector3& centre) {
    const btCollisionShape* shape = result.m_hitCollisionObject->getCollisionShape();
    if (shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE || result.m_localShapeInfo == nullptr) {
        return false;
    }
    const auto& mesh = *static_cast<const btTriangleMeshShape*>(shape)->getMeshInterface();
    const int part = result.m_localShapeInfo->m_shapePart;
    const int triangle = result.m_localShapeInfo->m_triangleIndex;
    const unsigned char* vertexBase = nullptr;
    const unsigned char* indexBase = nullptr;
    int vertexCount = 0;
    int vertexStride = 0;
    int indexStride = 0;
    int faceCount = 0;
    PHY_ScalarType vertexType = PHY_FLOAT;
    PHY_ScalarType indexType = PHY_INTEGER;
    mesh.getLockedReadOnlyVertexIndexBase(&vertexBase, vertexCount, vertexType, vertexStride, &indexBase,
                                          indexStride, faceCount, indexType, part);
    bool behind = false;
    // The engine's meshes are float vertices with int indices (MeshCollider).
    if (vertexType == PHY_FLOAT && indexType == PHY_INTEGER && triangle >= 0 && triangle < faceCount) {
        const auto* indices = reinterpret_cast<const int*>(indexBase + triangle * indexStride);
        btVector3 corner[3];
        for (int i = 0; i < 3; ++i) {
            const auto* v = reinterpret_cast<const float*>(vertexBase + indices[i] * vertexStride);
            corner[i] = result.m_hitCollisionObject->getWorldTransform() * btVector3(v[0], v[1], v[2]);
        }
        const btVector3 normal = (corner[1] - corner[0]).cross(corner[2] - corner[0]);
        behind = normal.dot(centre - corner[0]) <= 0;
    }
    mesh.unLockReadOnlyVertexBase(part);
    return behind;
}

struct SweepHits : btCollisionWorld::ConvexResultCallback {
    Filter filter;
    btVector3 from;
    btVector3 to;
    bool found = false;
    float fraction = 1.0f;
    RaycastHit hit;

    SweepHits(const Filter& f, const btVector3& a, const btVector3& b) : filter(f), from(a), to(b) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        Collider* collider = ResultCollider(result.m_hitCollisionObject, result.m_localShapeInfo);
        // Colliders the ball starts inside are not hit, nor mesh triangles from behind.
        if (!filter.Accepts(collider) || result.m_hitFraction <= 0.0f || result.m_hitFraction >= fraction ||
            FromBehind(result, from.lerp(to, result.m_hitFraction))) {
            return m_closestHitFraction;
        }
        fraction = result.m_hitFraction;
        m_closestHitFraction = fraction;
        found = true;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hit.collider = collider;
        hit.point = Detail::FromBt(result.m_hitPointLocal);
        hit.normal = Detail::FromBt(normal.normalized());
        return m_closestHitFraction;
    }
};

struct OverlapHits : btCollisionWorld::ContactResultCallback {
    Filter filter;
    const btCollisionObject* query;
    std::vector<Collider*> found;

    OverlapHits(const Filter& f, const btCollisionObject* q) : filter(f), query(q) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (point.getDistance() > 0.0f) {
            return 0;
        }
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == query ? w1 : w0;
        Collider* collider =
            PhysicsWorld::ColliderOfShape(other->getCollisionShape(), other->getCollisionObject());
        if (filter.Accepts(collider) && std::find(found.begin(), found.end(), collider) == found.end()) {
            found.push_back(collider);
        }
        return 0;
    }
};

std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, std::int32_t mask,
                               QueryTriggerInteraction triggers) {
    btCollisionWorld* world = PhysicsWorld::Get().QueryWorld();
    if (world == nullptr) {
        return {};
    }
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapHits hits(Filter(mask, triggers), &probe);
    world->contactTest(&probe, hits);
    // Creation order, so the same scene answers the same on every machine.
    std::sort(hits.found.begin(), hits.found.end(),
              [](const Collider* a, const Collider* b) { return a->Sequence() < b->Sequence(); });
    return hits.found;
}

int Fill(const std::vector<Collider*>& found, std::span<Collider*> results) {
    const std::size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

} // namespace

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity;
}

void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Get().gravity = gravity;
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().queriesHitTriggers = hit;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      std::int32_t layerMask, QueryTriggerInteraction triggers) {
    return !CastRay(origin, direction, maxDistance, layerMask, triggers, true).empty();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::int32_t layerMask, QueryTriggerInteraction triggers) {
    const auto hits = CastRay(origin, direction, maxDistance, layerMask, triggers, true);
    if (hits.empty()) {
        return false;
    }
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return CastRay(origin, direction, maxDistance, layerMask, triggers, false);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, std::int32_t layerMask, QueryTriggerInteraction triggers) {
    const auto hits = CastRay(origin, direction, maxDistance, layerMask, triggers, false);
    const std::size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, std::int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    const Vector3 d = end - start;
    return Raycast(start, d, hit, d.Magnitude(), layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, std::int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, std::int32_t layerMask, QueryTriggerInteraction triggers) {
    btCollisionWorld* world = PhysicsWorld::Get().QueryWorld();
    const float length = direction.Magnitude();
    if (world == nullptr || length <= 1e-12f || !(maxDistance > 0.0f) || !(radius > 0.0f)) {
        return false;
    }
    const float distance = std::min(maxDistance, LongestRay);
    btSphereShape ball(radius);
    const btTransform from(btQuaternion::getIdentity(), Detail::ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), Detail::ToBt(origin + direction * (distance / length)));
    SweepHits hits(Filter(layerMask, triggers), from.getOrigin(), to.getOrigin());
    world->convexSweepTest(&ball, from, to, hits);
    if (!hits.found) {
        return false;
    }
    hit = hits.hit;
    hit.distance = hits.fraction * distance;
    return true;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   std::int32_t layerMask, QueryTriggerInteraction triggers) {
    btSphereShape ball(std::max(radius, 1e-4f));
    return Fill(
        Overlap(ball, btTransform(btQuaternion::getIdentity(), Detail::ToBt(position)), layerMask, triggers),
        results);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, std::int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    btSphereShape ball(std::max(radius, 1e-4f));
    return Overlap(ball, btTransform(btQuaternion::getIdentity(), Detail::ToBt(position)), layerMask,
                   triggers);
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Collider*> results, std::int32_t layerMask,
                                    QueryTriggerInteraction triggers) {
    const Vector3 axis = point1 - point0;
    const float length = axis.Magnitude();
    const float r = std::max(radius, 1e-4f);
    if (length <= 1e-6f) {
        return OverlapSphereNonAlloc(point0, r, results, layerMask, triggers);
    }
    // Bullet's capsule lies along Y: turn Y onto the segment.
    btCapsuleShape capsule(r, length);
    const btQuaternion turn = Detail::ToBt(Quaternion::FromToRotation(Vector3::up, axis / length));
    return Fill(
        Overlap(capsule, btTransform(turn, Detail::ToBt((point0 + point1) * 0.5f)), layerMask, triggers),
        results);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get(); // so that Shutdown restores the matrix
    PhysicsSettings::SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsSettings::LayersCollide(layer1, layer2);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (a == nullptr || b == nullptr) {
        return;
    }
    // A pair with a destroyed side would never be dropped again.
    if (ignore && (!a->IsAlive() || !b->IsAlive())) {
        return;
    }
    PhysicsWorld::Get().SetIgnored(*a, *b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    if (a == nullptr || b == nullptr) {
        return false;
    }
    return PhysicsWorld::Get().ignoredPairs.Contains(a->GetInstanceID(), b->GetInstanceID());
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

void Physics::ResetForTests() {
    PhysicsWorld::Get().Reset();
    PhysicsSettings::Reset();
}

} // namespace Engine
