/*
 * Launches the ball at the opposing goal, with speed set by how long the hit input was held and
 * precision falling with distance. Shoot settles the target and the path first, then enters this
 * state, records the event and lets the kicker follow through. Without a goal the ball flies
 * straight ahead.
 */
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyParts.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/BallHeroes.h"
#include "match/modes/football/BallKicks.h"
#include "match/modes/football/BallStates.h"
#include "match/modes/football/BallVectors.h"
#include "match/modes/football/Goalpost.h"

namespace Vorn::Gameplay {

void ShootingBall::Shoot(Character::Hero& kicker) {
    if (controller->rigid == nullptr) {
        return;
    }
    const float hold = BallKicks::HoldFraction(kicker.Input().Hit);
    startVelocity = velocityRange.Lerp(hold);
    const Engine::Vector3 start = controller->rigid->position();
    const Engine::Vector3 control =
        kicker.Movement.control != nullptr ? kicker.Movement.control->direction : Engine::Vector3::zero;
    const Engine::Vector3 aim = BallVectors::RotateTowards(BallKicks::KickDirection(kicker, start), control,
                                                           MaxAimTurn, BallVectors::AnyLength);
    // Set before SetState because InterceptBallAction compares the target's teamId with its own
    // side to decide who defends.
    shootTarget = Goalpost::FindOpposer(Character::BodyParts::TeamOf(kicker));
    Engine::Vector3 end;
    float rise = 0.0f;
    if (Goalpost* goal = shootTarget.Get()) {
        const float distance = Engine::Vector3::Distance(start, goal->transform()->position());
        // Halfway through distanceToAccuracy the accuracy is 0.5 and the spread about 0.17, so the
        // value passed on lies between 0.33 and 0.67.
        const float accuracy = 1.0f - distanceToAccuracy.InverseLerp(distance);
        const float spread = accuracy / 3.0f;
        end = goal->GetShootPoint(start, aim, hold, accuracy + Engine::Random::Range(-spread, spread));
        rise = aim.y;
    } else {
        end = BallKicks::StraightEnd(start, aim, hold);
        rise = 0.5f * hold;
    }
    const Engine::Vector3 chord = Engine::Vector3::Normalize(end - start);
    const Engine::Vector3 turned =
        BallVectors::RotateTowards({aim.x, rise, aim.z}, chord, maxStartAngle, 0.0f);
    // The height comes from the chord alone, so holding longer adds no lift to the launch
    // direction.
    const Engine::Vector3 tangent(turned.x, chord.y, turned.z);
    BallKicks::CreateCurve(path, start, tangent, end);
    controller->SetState(this);
    controller->events->Add({FootballShootEvent{BallHeroes::ControllerIdOf(kicker)}});
    BallKicks::FollowThrough(kicker, start + tangent);
}

void ShootingBall::Finish() {
    shootTarget = nullptr;
}

} // namespace Vorn::Gameplay
