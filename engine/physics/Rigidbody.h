#pragma once
// A simulated body: it moves its object by forces, gravity and contacts, or, when kinematic, only where
// it is moved.
//
// Per fixed step, velocities change as
//   v <- (v + dv_forces + g dt) * max(0, 1 - drag dt),   w <- (w + dw_torques) * max(0, 1 - angularDrag dt)
// before the contact and joint solve, then |w| is clamped to maxAngularVelocity. Forces and torques
// added between steps accumulate and are applied once by the next step (Force and Acceleration act
// over the step's dt, Impulse and VelocityChange at once). Velocities read between steps are the ones
// the last step left.
//
// The body leaves the simulation while its object is inactive or it is destroyed; what was written to it
// (pose through its transform, velocities) while out is what it starts from when it comes back.

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

#include <memory>
#include <vector>

class btRigidBody;
class btCompoundShape;

namespace Engine {

class Collider;
namespace Detail {
class PhysicsWorld;
}

class Rigidbody : public Component {
    ENGINE_TYPE("Engine.Rigidbody")
public:
    Rigidbody();
    ~Rigidbody() override;
    Rigidbody& operator=(const Rigidbody& other);

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);

    /// Radians per second.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float value) { maxAngularVelocity_ = value < 0.0f ? 0.0f : value; }
    float maxDepenetrationVelocity() const { return maxDepenetrationVelocity_; }
    void SetMaxDepenetrationVelocity(float value) { maxDepenetrationVelocity_ = value; }
    int solverIterations() const { return solverIterations_; }
    /// Applies from the next step, also to a body already simulated.
    void SetSolverIterations(int count);
    int solverVelocityIterations() const { return velocityIterations_; }
    void SetSolverVelocityIterations(int count) { velocityIterations_ = count < 1 ? 1 : count; }
    /// Mass-normalised kinetic energy below which the body may fall asleep.
    float sleepThreshold() const { return sleepThreshold_; }
    void SetSleepThreshold(float energy);

    /// In the body's local space; computed from the colliders until written, and right as soon as a
    /// collider is added, moved, resized, switched or removed (not only after the next step).
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    /// Diagonal inertia in the body's axes; computed from the colliders and the mass until written.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(const Vector3& inertia);
    void ResetInertiaTensor();

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    /// Radians per second, world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    /// Kinematic bodies travel to the pose during the next step, carrying what rests on them; dynamic
    /// bodies are placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    /// Pushes away from `position`: full force there, falling off linearly to nothing at `radius` (a
    /// radius of 0 does not fall off; a body beyond the radius gets nothing). The distance for the
    /// fall-off and the cut-off is from `position` itself to the body's centre of mass (not to the nearest
    /// point of its colliders); only the direction is taken from the point `upwardsModifier` metres below
    /// `position`, which tilts the push upwards. The force acts at the centre of mass (no spin).
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Detail::PhysicsWorld;
    friend class Collider;
    friend class Joint;

    void ApplyLinear(const Vector3& amount, ForceMode mode);
    Vector3 FromBtVelocity() const;
    void ApplySettings();
    /// Brings the centre of mass and inertia up to the colliders as they are now.
    void ResolveMass() const;
    void ApplyAngular(const Vector3& amount, ForceMode mode);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    float maxAngularVelocity_ = 7.0f;
    float maxDepenetrationVelocity_ = 1e32f;
    int solverIterations_ = 6;
    int velocityIterations_ = 1;
    float sleepThreshold_ = 0.005f;
    bool explicitCenterOfMass_ = false;
    Vector3 centerOfMass_;
    bool explicitInertia_ = false;
    Vector3 inertia_ = Vector3::one;

    // State kept while out of the simulation, and the step's accumulators.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 linearDelta_;   // velocity change waiting for the next step
    Vector3 angularDelta_;  // angular velocity change (world) waiting for the next step
    Vector3 torqueImpulse_; // angular impulses and torque*dt (world) waiting for the next step
    bool hasMoveTarget_ = false;
    bool hasRotationTarget_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    Vector3 stepStartVelocity_;

    // Simulation objects, owned by the world.
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> colliders_; // compound children in order
    bool registered_ = false;
    bool inWorld_ = false;
    bool shapeDirty_ = true;
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
    int depth_ = 0; // hierarchy depth, for writing poses parents first
};

} // namespace Engine
