#pragma once
// The process's one physics world (internal): the Bullet objects behind the components, the fixed-step
// pipeline (transforms to bodies, forces, simulation, joint breaks, bodies to transforms, events) and
// the filter that decides which colliders touch.
//
// Components register while they are enabled on an active object; the world builds their Bullet
// objects lazily (Refresh) before each step and query. When nothing is registered any more the Bullet
// world is torn down (constraints, bodies and shapes have left with their components first), and
// Application::Shutdown resets the settings, so a test that shut the engine down leaves no simulation
// state behind.

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/IgnoredPairs.h"
#include "engine/physics/JointTypes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

class btCollisionObject;
class btCollisionWorld;
class btDiscreteDynamicsWorld;
class btCollisionShape;
class btEmptyShape;
class btTransform;

namespace Engine {
class Collider;
class Rigidbody;
class Joint;
} // namespace Engine

namespace Engine::Detail {

/// One degree of freedom of a joint, as a joint type describes it.
struct JointDof {
    ConfigurableJointMotion motion = ConfigurableJointMotion::Free;
    float lower = 0.0f; // metres or radians
    float upper = 0.0f;
    float bounce = 0.0f;
    float limitSpring = 0.0f;
    float limitDamper = 0.0f;
    float stiffness = 0.0f; // drive towards `target`
    float damping = 0.0f;
    float target = 0.0f;
    float targetVelocity = 0.0f;
    float maxForce = 0.0f;
    bool motor = false; // velocity motor
    float motorVelocity = 0.0f;
    float motorForce = 0.0f;
};

/// One spring about the axis of the rotation error, towards `goal` (the connected frame's turn as the
/// angular degrees measure it).
struct SlerpSetup {
    float stiffness = 0.0f;
    float damping = 0.0f;
    float maxForce = 0.0f;
    Quaternion goal = Quaternion::identity;
};

/// Degrees 0-2 move along the joint frame's X, Y, Z; 3-5 turn about them.
struct JointSetup {
    JointDof dof[6];
    SlerpSetup slerp;
};

struct EventStep;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(Joint& joint);
    void Unregister(Joint& joint);
    void MarkDirty() { dirty_ = true; }
    /// Mass, inertia, frozen axes, sleep and sweep settings of a built body, in place.
    void ApplyBodySettings(Rigidbody& body);

    /// Builds what changed since the last call.
    void Refresh();
    /// Refresh, and the body's centre of mass and inertia brought up to its colliders as they are now.
    void RefreshBody(Rigidbody& body);
    /// Moves bodies and static colliders whose transforms were written.
    void SyncTransforms();
    /// One fixed step.
    void Step(float dt);
    /// The world for queries, refreshed; null when nothing is simulated.
    btCollisionWorld* QueryWorld();

    /// Ignores (or restores) a pair of colliders; a pair the broadphase already holds goes (or is made) at
    /// once.
    void SetIgnored(Collider& a, Collider& b, bool ignore);
    /// Whether two colliders may touch (layers, ignored pairs, bodies).
    bool PairAllowed(const Collider& a, const Collider& b) const;
    bool ObjectsAllowed(const btCollisionObject& a, const btCollisionObject& b) const;
    /// PairAllowed for two children of compounds, whose objects' pair the broadphase has already made.
    bool ChildPairAllowed(const Collider& a, const Collider& b) const;
    /// The collider of a Bullet object, picking the compound child when the object is a body.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static Collider* ColliderOfShape(const btCollisionShape* shape, const btCollisionObject* object);

    void Reset();

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    /// Pairs of colliders that never touch, by instance id (changed through SetIgnored).
    IgnoredPairs ignoredPairs;
    /// A collider's pairs go with it; callable from destructors, also after the world itself is gone.
    static void ForgetCollider(std::int32_t instanceId);
    float lastStepDt = 0.02f;

private:
    PhysicsWorld();
    ~PhysicsWorld();
    struct Bullet;

    static Rigidbody* FindHost(const Collider& collider);
    static Rigidbody* OwnBody(const Joint& joint);
    void EnsureWorld();
    void TearDownIfEmpty();
    void PlaceCollider(Collider& collider);
    void DetachCollider(Collider& collider);
    /// The world's boxes around a collider whose shape was resized in place.
    void UpdateBounds(Collider& collider);
    void RebuildBody(Rigidbody& body);
    /// A compound child's frame in its body's space (from the pose it was placed or followed at).
    static btTransform ChildFrame(const Collider& collider);
    /// The centre of mass and inertia from the colliders' frames and volumes, where not written.
    static void ComputeMass(Rigidbody& body);
    /// A built body's mass recomputed in place: compound, frame, velocity and joint frames follow a
    /// centre of mass that moved, so contacts and joints stay.
    void RefitBody(Rigidbody& body);
    /// Compound children on other objects follow where the game moved them; true when one moved.
    bool FollowChildren(Rigidbody& body);
    void RemoveBodyFromWorld(Rigidbody& body);
    void DropConstraintsOf(Rigidbody& body);
    void BuildJoint(Joint& joint);
    void RemoveConstraint(Joint& joint);
    void ApplyJointSettings(Joint& joint);
    /// `load`: the force (or torque) that passed its limit.
    void BreakJoint(Joint& joint, float load);
    void DeliverJointBreaks();
    void Integrate(float dt);
    void PrepareDrives(float dt);
    void BreakJoints();
    void ProjectJoints();
    void WriteBack();
    void UpdateRiders();
    void FollowChildColliders();
    void CollectAndDeliverEvents();
    void UpdateSolverSettings();
    /// Bullet's iterations for a count the bodies were tuned with.
    static int BulletIterations(int tuned);
    /// The object in the broadphase that stands for a collider (its own, or its body's), or null.
    btCollisionObject* ObjectOf(const Collider& collider) const;
    /// Drops the object's pairs the rules now refuse and makes those they now allow.
    void RefilterObject(btCollisionObject& object);
    /// Refilters the objects whose colliders changed layer, or all when the layer matrix changed.
    void RefilterPairs();

    std::unique_ptr<Bullet> bullet_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    std::shared_ptr<const EventStep> previous_; // the last step's touching pairs
    std::vector<std::pair<Ref<Joint>, float>> broken_;
    bool dirty_ = false;
    bool hooked_ = false;
    std::uint32_t filterVersion_ = 0; // the layer matrix the pairs were decided by
    bool refilterAll_ = false;
    int tunedIterations_ = 6; // the most any simulated body asks for
};

} // namespace Engine::Detail
