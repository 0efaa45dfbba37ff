/*
 * Estimates where a shot meets a moving target by refining the flight time in steps. A first time
 * without drag moves the target, the distance to that point gives a second time, and the dropped
 * point gives a third. The second time sets the lead, the third the height correction.
 */
#include "paint/weapons/AimPrediction.h"

#include "foundation/gameplay/PhysX.h"

#include <cmath>
#include <limits>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

float AimPrediction::FlightTime(const BulletSettings& bullet, float distance) {
    // min() is the smallest positive normal float, so zero or negative drag goes straight to the
    // plain division.
    if (bullet.drag > std::numeric_limits<float>::min()) {
        const float dragged =
            PhysicsUtility::PhysX::Predict::TimeWithDrag(bullet.velocity, distance, bullet.drag);
        // Out of reach the formula gives +inf or NaN (and -inf at speed 0): any of them means no dragged
        // time.
        if (std::isfinite(dragged)) {
            return dragged;
        }
    }
    return distance / bullet.velocity;
}

Vector3 AimPrediction::PredictTargetPositionOnImpact(const BulletSettings& bullet, const Vector3& origin,
                                                     const Vector3& target, const Vector3& velocity) {
    const float t0 = (target - origin).Magnitude() / bullet.velocity;
    const Vector3 p1 = target + velocity * t0;
    const float t1 = FlightTime(bullet, (p1 - origin).Magnitude());
    Vector3 p2 = target + velocity * t1;
    p2.y += -0.5f * bullet.gravity * t1 * t1;
    const float t2 = FlightTime(bullet, (p2 - origin).Magnitude());
    const Vector3 led = target + velocity * t1;
    // The correction raises the point only for negative gravity: with -10 and t2 = 0.5 it adds
    // 1.25.
    return {led.x, target.y + velocity.y * t1 - 0.5f * bullet.gravity * t2 * t2, led.z};
}

float AimPrediction::GetValue(const AimAssistSettings::DistanceMultiplier& multiplier, float distance) {
    return multiplier.value.Lerp(multiplier.distance.InverseLerp(distance));
}

} // namespace Vorn::Gameplay::Weapons
