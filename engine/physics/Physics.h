#pragma once
// The physics world's settings and queries.
//
// One world per process, stepped once per fixed step. Queries see the colliders where the last step (or
// SyncTransforms) left them; colliders and bodies added since are placed at their transforms. Layer masks
// select the colliders' object layers; trigger colliders are hit as `queryTriggerInteraction` says
// (UseGlobal follows queriesHitTriggers, true by default). A ray that starts inside a collider, or on its
// surface, does not hit that collider. Mesh colliders are one-sided for queries: rays and sphere casts
// coming from behind a triangle (against (b - a) x (c - a)) pass through it.
//
// Contact callbacks of a collider on a body go to the body's object; trigger callbacks to the collider's
// object and the body's. Kinematic bodies trip static triggers (and trigger colliders riding on bodies)
// but never touch static or other kinematic colliders.
//
// The step: transforms written by the game move their bodies (velocities kept); forces, gravity, drag and
// the angular velocity cap act (see Rigidbody.h); Bullet's sequential impulse solver resolves contacts
// and joints with as many iterations as the most demanding simulated body asks for (solverIterations);
// broken joints are reported; poses are written back to the transforms, parents first; then contact and
// trigger callbacks. Joints held at the end of light bodies converge slowly in this solver: the heroes'
// tuning (inertia x10, 20 iterations) is what keeps them stiff. Driven joints get at least 20 iterations
// of their own whatever the bodies ask for, so that a drive holds as stiff as its spring.

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Collider;

class Physics {
public:
    static constexpr std::int32_t DefaultRaycastLayers = ~(1 << 2); // every layer but "Ignore Raycast"
    static constexpr std::int32_t AllLayers = -1;
    static constexpr float Infinity = 3.4028235e38f;

    /// (0, -9.81, 0) until set; kept across scene loads.
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every hit along the ray, nearest first.
    static std::vector<RaycastHit>
    RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
               std::int32_t layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest hits that fit into `results`; returns how many were stored.
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, std::int32_t layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// A ray from `start` to `end`.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         std::int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end,
                         std::int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// A ball of `radius` swept along the ray; colliders it starts inside are not hit.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, std::int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Colliders touching the ball, stored into `results` up to its size; returns how many were stored.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     std::int32_t layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders touching the capsule between the two end centres.
    static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                      std::span<Collider*> results, std::int32_t layerMask = AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*>
    OverlapSphere(const Vector3& position, float radius, std::int32_t layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// Stops (or restarts) contacts between two colliders. The pair stays ignored while either collider
    /// is disabled or its object inactive, and after they come back: set once, as the heroes' parts rely
    /// on (kinder than forgetting the pair on deactivation). It goes when either collider is destroyed;
    /// a collider already destroyed is ignored.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);

    /// Moves the bodies and colliders whose transforms were written to their new poses now, instead of at
    /// the next step.
    static void SyncTransforms();

    /// The world as at process start: default gravity and trigger setting, the project's layer matrix,
    /// no ignored pairs, and an empty simulation once nothing simulated is left. Application::Shutdown
    /// does this too (so Testing::EngineScope is enough); PhysicsTesting.h's scope calls both.
    static void ResetForTests();
};

} // namespace Engine
