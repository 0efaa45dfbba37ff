#include "engine/physics/CapsuleBoxCollision.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <algorithm>
#include <array>

namespace Engine::Detail {

namespace {

// Closer than this, the segment counts as reaching the inner box, whose faces then give the normal.
constexpr btScalar kTouching2 = btScalar(1e-10);

btScalar InnerBoxDistance2(const btVector3& p, const btVector3& h) {
    btScalar sum = 0;
    for (int i = 0; i < 3; ++i) {
        const btScalar out = btFabs(p[i]) - h[i];
        if (out > 0) {
            sum += out * out;
        }
    }
    return sum;
}

struct SegmentNearest {
    btScalar t = 0;
    btScalar distance2 = SIMD_INFINITY;
};

/// Where along a + t d (t in [0, 1]) the box ±h is nearest. The squared distance is convex in t and
/// quadratic between the t where the segment crosses a face's plane, so the nearest point is the best
/// of each piece's own minimum.
SegmentNearest NearestOnSegment(const btVector3& a, const btVector3& d, const btVector3& h) {
    // Unused places stay at the end, 1.
    std::array<btScalar, 8> cuts{};
    cuts.fill(1);
    int count = 0;
    cuts[count++] = 0;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) {
            continue;
        }
        for (const btScalar face : {-h[i], h[i]}) {
            if (const btScalar t = (face - a[i]) / d[i]; t > 0 && t < 1) {
                cuts[count++] = t;
            }
        }
    }
    std::sort(cuts.begin(), cuts.end());

    SegmentNearest best;
    for (int k = 0; k < count; ++k) {
        const btScalar t0 = cuts[k];
        const btScalar t1 = cuts[k + 1];
        const btVector3 middle = a + d * ((t0 + t1) * btScalar(0.5));
        btScalar slope = 0;
        btScalar curvature = 0;
        for (int i = 0; i < 3; ++i) {
            if (btFabs(middle[i]) > h[i]) {
                const btScalar face = middle[i] > 0 ? h[i] : -h[i];
                slope += d[i] * (face - a[i]);
                curvature += d[i] * d[i];
            }
        }
        // A piece at one distance throughout (the segment along a face) gives its middle.
        const btScalar t = curvature > 0 ? btClamped(slope / curvature, t0, t1) : (t0 + t1) * btScalar(0.5);
        if (const btScalar distance2 = InnerBoxDistance2(a + d * t, h); distance2 < best.distance2) {
            best = {t, distance2};
        }
    }
    return best;
}

/// The segment reaches into the inner box: out through the face that takes the least push, from the
/// segment's point deepest under it. Box-local; `distance` is to the inner box (negative).
void PushOutThroughFace(const btVector3& a, const btVector3& b, const btVector3& h, btVector3& normal,
                        btVector3& onInnerBox, btScalar& distance) {
    int axis = 0;
    btScalar sign = 1;
    btScalar depth = SIMD_INFINITY;
    for (int i = 0; i < 3; ++i) {
        const btScalar up = h[i] - std::min(a[i], b[i]);
        const btScalar down = std::max(a[i], b[i]) + h[i];
        if (up < depth) {
            axis = i, sign = 1, depth = up;
        }
        if (down < depth) {
            axis = i, sign = -1, depth = down;
        }
    }
    const btScalar along = sign * (b[axis] - a[axis]);
    const btVector3 deepest = along > 0 ? a : (along < 0 ? b : (a + b) * btScalar(0.5));
    normal.setZero();
    normal[axis] = sign;
    for (int i = 0; i < 3; ++i) {
        onInnerBox[i] = i == axis ? sign * h[i] : btClamped(deepest[i], -h[i], h[i]);
    }
    distance = -depth;
}

class CapsuleBoxAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                        const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        bool boxFirst)
        : btActivatingCollisionAlgorithm(info, body0, body1), manifold_(info.m_manifold),
          boxFirst_(boxFirst) {}

    CapsuleBoxAlgorithm(const CapsuleBoxAlgorithm&) = delete;
    CapsuleBoxAlgorithm& operator=(const CapsuleBoxAlgorithm&) = delete;

    ~CapsuleBoxAlgorithm() override {
        if (ownManifold_ && manifold_ != nullptr) {
            m_dispatcher->releaseManifold(manifold_);
        }
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& /*dispatchInfo*/, btManifoldResult* result) override {
        if (manifold_ == nullptr) {
            manifold_ =
                m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
            ownManifold_ = true;
        }
        result->setPersistentManifold(manifold_);

        const btCollisionObjectWrapper* capsuleWrap = boxFirst_ ? body1 : body0;
        const btCollisionObjectWrapper* boxWrap = boxFirst_ ? body0 : body1;
        const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
        const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
        const CapsuleBoxContact contact =
            NearestCapsuleBox(capsuleWrap->getWorldTransform(), capsule->getUpAxis(),
                              capsule->getHalfHeight(), capsule->getRadius(), boxWrap->getWorldTransform(),
                              box->getHalfExtentsWithoutMargin(), box->getMargin());

        const btScalar threshold =
            manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
        if (contact.distance < threshold) {
            // The normal and point are on the manifold's second body.
            if (manifold_->getBody1() == boxWrap->getCollisionObject()) {
                result->addContactPoint(contact.normal, contact.pointOnBox, contact.distance);
            } else {
                result->addContactPoint(-contact.normal,
                                        contact.pointOnBox + contact.normal * contact.distance,
                                        contact.distance);
            }
        }
        if (ownManifold_) {
            result->refreshContactPoints();
        }
    }

    btScalar calculateTimeOfImpact(btCollisionObject* /*body0*/, btCollisionObject* /*body1*/,
                                   const btDispatcherInfo& /*dispatchInfo*/,
                                   btManifoldResult* /*result*/) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_ != nullptr && ownManifold_) {
            manifolds.push_back(manifold_);
        }
    }

private:
    btPersistentManifold* manifold_;
    bool ownManifold_ = false;
    bool boxFirst_;
};

// The dispatcher's pool hands out blocks the size of its largest default algorithm.
static_assert(sizeof(CapsuleBoxAlgorithm) <= sizeof(btConvexConvexAlgorithm));

struct CapsuleBoxCreateFunc final : btCollisionAlgorithmCreateFunc {
    explicit CapsuleBoxCreateFunc(bool boxFirst) { m_swapped = boxFirst; }

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
        return new (memory) CapsuleBoxAlgorithm(info, body0, body1, m_swapped);
    }
};

} // namespace

CapsuleBoxContact NearestCapsuleBox(const btTransform& capsule, int upAxis, btScalar halfHeight,
                                    btScalar radius, const btTransform& box, const btVector3& halfExtents,
                                    btScalar margin) {
    const btMatrix3x3& turn = box.getBasis();
    const btVector3 centre = box.invXform(capsule.getOrigin());
    const btVector3 half = turn.transpose() * capsule.getBasis().getColumn(upAxis) * halfHeight;
    const btVector3 a = centre - half;
    const btVector3 d = half * btScalar(2);

    btVector3 normal;
    btVector3 onInnerBox;
    btScalar distance = 0;
    if (const SegmentNearest nearest = NearestOnSegment(a, d, halfExtents); nearest.distance2 > kTouching2) {
        const btVector3 onSegment = a + d * nearest.t;
        for (int i = 0; i < 3; ++i) {
            onInnerBox[i] = btClamped(onSegment[i], -halfExtents[i], halfExtents[i]);
        }
        distance = btSqrt(nearest.distance2);
        normal = (onSegment - onInnerBox) / distance;
    } else {
        PushOutThroughFace(a, a + d, halfExtents, normal, onInnerBox, distance);
    }
    return {turn * normal, box(onInnerBox + normal * margin), distance - radius - margin};
}

CapsuleBoxFunctions::CapsuleBoxFunctions()
    : capsuleFirst(std::make_unique<CapsuleBoxCreateFunc>(false)),
      boxFirst(std::make_unique<CapsuleBoxCreateFunc>(true)) {}

CapsuleBoxFunctions::~CapsuleBoxFunctions() = default;

void RegisterCapsuleBox(btCollisionDispatcher& dispatcher, const CapsuleBoxFunctions& functions) {
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                           functions.capsuleFirst.get());
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                           functions.boxFirst.get());
}

} // namespace Engine::Detail
