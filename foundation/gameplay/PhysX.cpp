/*
 * Stateless helpers of two kinds: some push a body through AddForce or AddTorque, the others only
 * compute a value. The turning helpers read the body's current spin and take it into account, so
 * they are meant to be called again step after step rather than once.
 */
#include "foundation/gameplay/PhysX.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace Vorn::PhysicsUtility {

using Engine::ForceMode;
using Engine::Quaternion;
using Engine::Rigidbody;
using Engine::Vector3;

void PhysX::AddVelocityForce(Rigidbody& rigidbody, const Vector3& force) {
    rigidbody.AddForce(force, ForceMode::VelocityChange);
}

void PhysX::AddImpulseForce(Rigidbody& rigidbody, const Vector3& force) {
    rigidbody.AddForce(force, ForceMode::Impulse);
}

void PhysX::RotateTowards(Rigidbody& rigid, const Quaternion& rotation, float speed) {
    // Target times inverse of current gives the remaining turn about world axes, the same space as
    // the angular velocity subtracted below.
    const Quaternion delta = rotation * Quaternion::Inverse(rigid.rotation());
    float angle = 0.0f;
    Vector3 axis;
    delta.ToAngleAxis(angle, axis);
    // Wraps the angle into 0 to 360, then takes the short way round: 270 becomes -90.
    float a = Engine::Mathf::Clamp(angle - std::floor(angle / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (a > 180.0f) {
        a -= 360.0f;
    }
    // With almost no turn left the axis has no usable direction; zero leaves a torque that just
    // cancels the present spin.
    axis = axis.Magnitude() > 0.00001f ? axis.Normalized() : Vector3::zero;
    // Subtracting the present spin makes the change end at the wanted velocity instead of adding
    // to it. For 90 degrees at speed 30 that is 1.571 * 30, about 47.1 radians per second.
    rigid.AddTorque(axis * (a * Deg2Rad * speed) - rigid.angularVelocity(), ForceMode::VelocityChange);
}

Vector3 PhysX::GetRotateTowardsVector(const Vector3& fromDirection, const Vector3& toDirection, float speed) {
    const Quaternion a = Quaternion::LookRotation(fromDirection);
    const Quaternion b = Quaternion::LookRotation(toDirection);
    const Quaternion shortest = Quaternion::FromToRotation(fromDirection, toDirection);
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from pushing acos out of its domain, which would give NaN.
    const float d = Engine::Mathf::Min(std::fabs(Quaternion::Dot(a, b)), 1.0f);
    float angle = d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Rad2Deg;
    if (Vector3::Dot(fromDirection, Vector3::Cross(Vector3::up, toDirection)) < 0.0f) {
        angle = -angle;
    }
    const Quaternion aboutUp = Quaternion::AngleAxis(angle, Vector3::up);
    const Vector3 difference =
        RectifyAngleDifference(shortest.EulerAngles()) - RectifyAngleDifference(aboutUp.EulerAngles());
    return difference / (2.0f * speed);
}

Vector3 PhysX::RectifyAngleDifference(Vector3 angleDiff) {
    for (int axis = 0; axis < 3; ++axis) {
        // One subtraction is enough for angles from 0 to 360: 350 becomes -10, while exactly 180
        // stays.
        if (angleDiff[axis] > 180.0f) {
            angleDiff[axis] -= 360.0f;
        }
    }
    return angleDiff;
}

void PhysX::ATV10(Rigidbody& rigid, const Vector3& alignmentVector, const Vector3& targetVector10,
                  float speed) {
    const Vector3 spin = rigid.angularVelocity();
    // Where the axis will point after 1 / speed seconds at the present spin: 2 radians per second
    // at speed 10 looks 0.2 radians (about 11.5 degrees) ahead. Aiming from there supplies the
    // damping, since a body already swinging towards the target gets less torque.
    const Vector3 predicted =
        Quaternion::AngleAxis(spin.Magnitude() * Rad2Deg / speed, spin) * alignmentVector;
    const Vector3 torque = speed * speed * Vector3::Cross(predicted, targetVector10);
    if (std::isnan(torque.x)) {
        return;
    }
    rigid.AddTorque(torque, ForceMode::Force);
}

void PhysX::ATV1(Rigidbody& rigid, const Vector3& alignmentVector, const Vector3& targetVector, float speed,
                 bool /*debug*/) {
    ATV10(rigid, alignmentVector, targetVector * 10.0f, speed);
}

float PhysX::Predict::TimeWithDrag(double speed, double distance, double drag) {
    const double k = 1.0 / drag;
    // The total distance the body can cover before drag stops it. Distance over time is reach * (1
    // - exp(-drag t)), solved here for t: speed 10, drag 2 and distance 2.5 give reach 5 and 0.5 *
    // ln 2, about 0.35 seconds.
    const double reach = k * speed;
    return static_cast<float>(k * std::log(reach / (reach - distance)));
}

} // namespace Vorn::PhysicsUtility
