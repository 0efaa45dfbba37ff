/*
 * Launches the ball along a curve towards a teammate, or straight ahead when there is none. Pass
 * turns the hold of the jump input into speed, picks the receiver by direction through
 * FindPassTarget, and aims at where ReceiverPoint expects that hero to be. It then builds the
 * path, enters this state and records the event; Finish clears both heroes again.
 */
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyParts.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/BallHeroes.h"
#include "match/modes/football/BallKicks.h"
#include "match/modes/football/BallStates.h"
#include "match/modes/football/BallVectors.h"

#include <algorithm>
#include <limits>

namespace Vorn::Gameplay {
namespace {

/// Below this hold the pass gets no lift of its own.
constexpr float MinLiftHold = 0.3f;
/// The ball is aimed this far in front of the receiver's pelvis.
constexpr float ReceiverLead = 0.8f;
/// The flight time is reckoned this much longer than at launch speed, as the ball slows.
constexpr float FlightTimeFactor = 1.2f;
/// The receiver's run is led by at most this much.
constexpr float MaxRunLead = 2.0f;

/// Where the receiver will be when the ball arrives.
Engine::Vector3 ReceiverPoint(const Character::Hero& receiver, const Engine::Vector3& start, float speed) {
    // Without a pelvis transform the hero's own position serves, with no lead.
    const Character::BodyPart& pelvis = receiver.Body.Pelvis;
    if (pelvis.trans == nullptr) {
        return receiver.transform()->position();
    }
    const Engine::Vector3 target = pelvis.trans->position() + pelvis.trans->forward() * ReceiverLead;
    // At 20 m/s over 12 m this gives 0.6 * 1.2 = 0.72 s; a receiver running at 5 m/s would cover
    // 3.6 m, which the clamp below cuts to 2 m.
    const float flightTime = speed > 0.0f ? (start - target).Magnitude() / speed * FlightTimeFactor : 0.0f;
    Engine::Vector3 run =
        pelvis.rigid != nullptr ? pelvis.rigid->velocity() * flightTime : Engine::Vector3::zero;
    // Vertical speed is dropped so that a jumping or falling receiver does not shift the aim up or
    // down.
    run.y = 0.0f;
    return target + Engine::Vector3::ClampMagnitude(run, MaxRunLead);
}

} // namespace

void PassingBall::Pass(Character::Hero& kicker) {
    if (controller->rigid == nullptr) {
        return;
    }
    const float hold = BallKicks::HoldFraction(kicker.Input().Jump);
    startVelocity = velocityRange.Lerp(hold);
    const Engine::Vector3 start = controller->rigid->position();
    const Engine::Vector3 control =
        kicker.Movement.control != nullptr ? kicker.Movement.control->direction : Engine::Vector3::zero;
    const Engine::Vector3 aim = BallVectors::RotateTowards(BallKicks::KickDirection(kicker, start), control,
                                                           MaxAimTurn, BallVectors::AnyLength);
    Character::Hero* receiver = FindPassTarget(kicker, aim);
    toHero = receiver;
    Engine::Vector3 end;
    float rise = 0.0f;
    if (receiver != nullptr) {
        end = ReceiverPoint(*receiver, start, startVelocity);
        rise = aim.y;
    } else {
        end = BallKicks::StraightEnd(start, aim, hold);
        rise = 0.5f * hold;
    }
    const Engine::Vector3 chord = Engine::Vector3::Normalize(end - start);
    // The rise only influences how the direction is turned; the turned height itself is discarded,
    // and the tangent takes its own from the chord or the lift.
    const Engine::Vector3 turned =
        BallVectors::RotateTowards({aim.x, rise, aim.z}, chord, maxStartAngle, 0.0f);
    // On a level chord, a hold of 0.2 leaves the tangent flat and a hold of 0.6 raises it to 0.6.
    // A chord steeper than the lift keeps its own slope.
    const float lift = hold >= MinLiftHold ? hold : 0.0f;
    const Engine::Vector3 tangent(turned.x, std::max(chord.y, lift), turned.z);
    BallKicks::CreateCurve(path, start, tangent, end);
    // The kicker and the path must be in place before SetState, because InterceptBallAction reads
    // both when it is told of the new state.
    fromHero = &kicker;
    controller->SetState(this);
    controller->events->Add(
        {FootballPassEvent{BallHeroes::ControllerIdOf(kicker),
                           receiver != nullptr ? BallHeroes::ControllerIdOf(*receiver) : std::uint8_t{0}}});
    BallKicks::FollowThrough(kicker, start + tangent);
}

// Ranks teammates by angle alone, without limit on angle or distance: one 30 m away at 10 degrees
// beats one 5 m away at 25, and a lone teammate behind the kicker is still chosen. Returns null
// when nobody qualifies.
Character::Hero* PassingBall::FindPassTarget(const Character::Hero& kicker,
                                             const Engine::Vector3& direction) const {
    if (controller->rigid == nullptr) {
        return nullptr;
    }
    const Engine::Vector3 ball = controller->rigid->position();
    const std::uint8_t team = Character::BodyParts::TeamOf(kicker);
    Character::Hero* best = nullptr;
    float bestAngle = std::numeric_limits<float>::max();
    for (Character::Hero* candidate : Character::Hero::Spawned) {
        if (candidate == &kicker || Character::BodyParts::TeamOf(*candidate) != team ||
            !BallHeroes::IsCounted(*candidate) || !BallHeroes::IsHealthy(*candidate)) {
            continue;
        }
        // No direction at all reads as angle 0, so the first teammate wins.
        const float angle = Engine::Vector3::Angle(direction, BallHeroes::PelvisPosition(*candidate) - ball);
        if (angle < bestAngle) {
            bestAngle = angle;
            best = candidate;
        }
    }
    return best;
}

void PassingBall::Finish() {
    fromHero = nullptr;
    toHero = nullptr;
}

} // namespace Vorn::Gameplay
