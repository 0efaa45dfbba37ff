#pragma once
// Contacts of a capsule with a box, worked out from the capsule's segment against the box's inner box
// (both shapes' margins rounding them, as in Bullet's general convex pass, which this replaces for the
// pair). The heroes' limbs are capsules and the floors and crates boxes, so lying or carrying heroes make
// this the commonest pair of the narrow phase, and the general pass iterates where a closed form does.

#include <LinearMath/btTransform.h>
#include <memory>

class btCollisionAlgorithmCreateFunc;
class btCollisionDispatcher;

namespace Engine::Detail {

/// The nearest approach of a capsule to a box, in world space.
struct CapsuleBoxContact {
    btVector3 normal;      // on the box, towards the capsule
    btVector3 pointOnBox;  // on the box's rounded surface
    btScalar distance = 0; // between the surfaces; negative when they overlap
};

/// `capsule` and `box` are the shapes' frames; the capsule's segment runs ±`halfHeight` along its
/// frame's `upAxis`, and the box's inner box is ±`halfExtents` (its margin rounds it).
CapsuleBoxContact NearestCapsuleBox(const btTransform& capsule, int upAxis, btScalar halfHeight,
                                    btScalar radius, const btTransform& box, const btVector3& halfExtents,
                                    btScalar margin);

/// The dispatcher's algorithms for both orders of the pair.
struct CapsuleBoxFunctions {
    std::unique_ptr<btCollisionAlgorithmCreateFunc> capsuleFirst;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxFirst;
    CapsuleBoxFunctions();
    ~CapsuleBoxFunctions();
};

/// Registers the capsule-box algorithm with `dispatcher`; `functions` must outlive it.
void RegisterCapsuleBox(btCollisionDispatcher& dispatcher, const CapsuleBoxFunctions& functions);

} // namespace Engine::Detail
