#pragma once
// Helpers that act on rigid bodies: velocity changes and impulses, turning a body toward a rotation, a
// damped spring torque that swings a body axis onto a direction, and the travel time of a body slowed by
// linear drag. Angles are degrees unless stated. The torque helpers are meant for physics steps. Main
// thread.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Rigidbody;
}

namespace Vorn::PhysicsUtility {

class PhysX {
public:
    static constexpr float Rad2Deg = 57.29578f;
    static constexpr float Deg2Rad = 0.017453292f;

    /// Adds to the body's velocity directly (mass ignored).
    static void AddVelocityForce(Engine::Rigidbody& rigidbody, const Engine::Vector3& force);
    /// Adds an instantaneous impulse.
    static void AddImpulseForce(Engine::Rigidbody& rigidbody, const Engine::Vector3& force);
    /// Sets the angular velocity that turns the body the short way onto `rotation` in 1 / speed seconds.
    static void RotateTowards(Engine::Rigidbody& rigid, const Engine::Quaternion& rotation, float speed);
    /// The per-axis Euler difference of turning one direction onto another, beyond the turn about the
    /// vertical, divided by twice `speed`. Euler angles follow the engine's rotation order.
    static Engine::Vector3 GetRotateTowardsVector(const Engine::Vector3& fromDirection,
                                                  const Engine::Vector3& toDirection, float speed);
    /// Each component above 180 has 360 subtracted.
    static Engine::Vector3 RectifyAngleDifference(Engine::Vector3 angleDiff);
    /// A torque that swings the body axis `alignmentVector` (world space) onto the direction of
    /// `targetVector10`, damped by the body's spin; the target's length scales it (callers pass a unit
    /// direction times 10). Nothing is added when the torque comes out NaN.
    static void ATV10(Engine::Rigidbody& rigid, const Engine::Vector3& alignmentVector,
                      const Engine::Vector3& targetVector10, float speed);
    /// ATV10 with the unit `targetVector` times 10; `debug` has no effect.
    static void ATV1(Engine::Rigidbody& rigid, const Engine::Vector3& alignmentVector,
                     const Engine::Vector3& targetVector, float speed, bool debug = false);

    class Predict {
    public:
        /// When a body starting at `speed`, its velocity decaying as exp(-drag t), has covered `distance`:
        /// +infinity exactly at its reach, NaN beyond it or without drag.
        static float TimeWithDrag(double speed, double distance, double drag);
    };
};

} // namespace Vorn::PhysicsUtility
