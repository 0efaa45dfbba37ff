/*
 * Flies the ball along a planned curve by steering its physics velocity instead of placing it.
 * Enter launches it from path and startVelocity, so both must be set before the state is entered.
 * Each FixedUpdate then either turns the velocity a little towards the path or ends the flight by
 * asking the controller for idle.
 */
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/BallStates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vorn::Gameplay {
namespace {

constexpr float DirectionEpsilon = 1e-5f;
constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.0f;
/// Below this dot the ball turned by about 72.5 degrees or more in one step: something hit it.
constexpr float DeflectionDot = 0.3f;
/// How far ahead on the path the ball is steered.
constexpr float LookAheadMeters = 0.5f;
/// A curve of this many degrees or more spins the ball at the full rate.
constexpr float FullSpinCurve = 20.0f;

Engine::Vector3 UnitOrZero(const Engine::Vector3& v) {
    const float length = v.Magnitude();
    return length > DirectionEpsilon ? v / length : Engine::Vector3::zero;
}

// An exact comparison is enough, since UnitOrZero returns exactly zero for vectors too short to
// have a direction.
bool IsZero(const Engine::Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

} // namespace

BallMotion::BallMotion(BallController& owner) : BallStateBase(owner) {
    rigid = owner.rigid;
    if (rigid != nullptr) {
        // Only ever raises the body's limit, which would otherwise cap the spin set in Enter; 1800
        // degrees is about 31.4 radians per second.
        rigid->SetMaxAngularVelocity(std::max(rigid->maxAngularVelocity(), maxAngularVelocity * Deg2Rad));
    }
}

BallMotion::BallMotion(BallController& owner, Lumio::Shared::Models::MinMaxFloat range) : BallMotion(owner) {
    velocityRange = range;
}

void BallMotion::Enter() {
    BallStateBase::Enter();
    // If the first two control points coincide, the launch velocity is zero and the first physics
    // step ends the flight as too slow.
    const Engine::Vector3 d1 = UnitOrZero(path.p1 - path.p0);
    const Engine::Vector3 d3 = UnitOrZero(path.p3 - path.p0);
    const Engine::Vector3 velocity = d1 * startVelocity;
    prevVelocityNormal = UnitOrZero(velocity);
    const float curve =
        IsZero(d1) || IsZero(d3) ? 0.0f : Engine::Vector3::SignedAngle(d1, d3, Engine::Vector3::up);
    const float range = velocityRange.max - velocityRange.min;
    // With a range of 14 to 28, a start of 21 gives 0.5; a curve of 10 degrees halves that again,
    // so spin is 450 degrees per second, in radians. An empty range gives no spin instead of a
    // division by zero.
    const float speedShare = range == 0.0f ? 0.0f : std::clamp((startVelocity - velocityRange.min) / range, 0.0f, 1.0f);
    const float spin = maxAngularVelocity * Deg2Rad * speedShare * std::min(std::fabs(curve) / FullSpinCurve, 1.0f);
    if (rigid != nullptr) {
        rigid->SetVelocity(velocity);
        rigid->SetAngularVelocity(Engine::Vector3::Cross(d3, Engine::Vector3(1.0f, 0.0f, 0.0f)) * spin);
    }
}

void BallMotion::FixedUpdate() {
    if (rigid == nullptr) {
        // Each exit returns right after SetState, because idle has already been entered and this
        // state must not touch the velocity any more.
        controller->SetState(nullptr);
        return;
    }
    Engine::Vector3 velocity = rigid->velocity();
    const float speed = velocity.Magnitude();
    // With a minimum of 14 the flight ends below 7.
    if (speed < velocityRange.min * 0.5f) {
        controller->SetState(nullptr);
        return;
    }
    const Engine::Vector3 direction = UnitOrZero(velocity);
    if (Engine::Vector3::Dot(direction, prevVelocityNormal) < DeflectionDot) {
        controller->SetState(nullptr);
        return;
    }
    const Engine::Vector3 position = rigid->position();
    const float total = path.TotalDistance();
    // Adds the look-ahead as a share of the path: on 5 m it is 0.1, so the flight ends once the
    // closest time passes 0.9.
    const float t = path.GetClosestTimeOnPath(position) + (total > 0.0f ? LookAheadMeters / total : 1.0f);
    if (t > 1.0f) {
        controller->SetState(nullptr);
        return;
    }
    const Engine::Vector3 toPath = UnitOrZero(path.GetPositionAtTime(t) - position);
    if (!IsZero(toPath)) {
        // The turn is limited by distance covered, not time: 20 m/s over a 0.02 s step is 0.4 m,
        // so at most 3.6 degrees. The zero last argument of RotateTowards keeps the speed
        // unchanged.
        const float maxDegrees = maxAngleAdjustmentPerMeter * speed * Engine::Time::fixedDeltaTime();
        velocity = Engine::Vector3::RotateTowards(velocity, toPath * speed, maxDegrees * Deg2Rad, 0.0f);
        rigid->SetVelocity(velocity);
    }
    // Stores the direction from before the steering, so this step's turn counts in the next
    // deflection check.
    prevVelocityNormal = direction;
}

} // namespace Vorn::Gameplay
