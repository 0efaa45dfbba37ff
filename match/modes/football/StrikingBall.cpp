/*
 * Launches the ball by a direction whose length is the power of the strike. Strike sets the speed
 * and asks CalculatePath for a curve that bends from the kicker's movement direction towards the
 * aim, and that leaves the ground only above a minimum power. It then enters this state and
 * records the event.
 */
#include "engine/physics/Rigidbody.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/BallHeroes.h"
#include "match/modes/football/BallKicks.h"
#include "match/modes/football/BallStates.h"
#include "match/modes/football/BallVectors.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

/// However weak the strike, the heading turns by no more than this toward the aim.
constexpr float MaxHeadingTurn = 120.0f;

} // namespace

StrikingBall::StrikingBall(BallController& owner) : BallMotion(owner, {10.0f, 30.0f}) {
    maxAngleAdjustmentPerMeter = angleAdjustmentOverPower.min;
}

void StrikingBall::Strike(Character::Hero& kicker, const Engine::Vector3& direction) {
    if (controller->rigid == nullptr) {
        return;
    }
    // Stored before SetState, since InterceptBallAction ignores a strike without a kicker.
    fromHero = &kicker;
    // A length of 0.5 gives the middle of velocityRange.
    startVelocity = velocityRange.Lerp(direction.Magnitude());
    const Engine::Vector3 start = controller->rigid->position();
    const Engine::Vector3 heading =
        kicker.Movement.control != nullptr ? kicker.Movement.control->direction : Engine::Vector3::zero;
    CalculatePath(start, direction, heading, path);
    controller->SetState(this);
    controller->events->Add({FootballStrikeEvent{BallHeroes::ControllerIdOf(kicker)}});
    // The velocity is read after SetState, so the follow-through goes by what the ball has once
    // the state is entered.
    BallKicks::FollowThrough(kicker, start + Engine::Vector3::Normalize(controller->rigid->velocity()));
}

// Strike passes the kicker's control direction as ballDirection, and the path parameter hides the
// member of the same name.
void StrikingBall::CalculatePath(const Engine::Vector3& startPos, const Engine::Vector3& direction,
                                 const Engine::Vector3& ballDirection, BallPath& path) {
    const float power = direction.Magnitude();
    const Engine::Vector3 aim = Engine::Vector3::Normalize(direction);
    // Rescales the power above the minimum to 0..1: a minimum of 0.6 and a power of 0.8 give 0.5.
    // Weaker strikes give 0 and stay level. The minimum has to be below 1, or the divisor is not
    // positive.
    const float aerial =
        std::clamp((power - minPowerForAerialStrike) / (1.0f - minPowerForAerialStrike), 0.0f, 1.0f);
    const float headingTurn = std::min(angleAdjustmentOverPower.Lerp(aerial), MaxHeadingTurn);
    const Engine::Vector3 heading =
        BallVectors::RotateTowards(ballDirection, aim, headingTurn, BallVectors::AnyLength);
    const float height = std::max(aerial, 0.0f) * maxAerialHeight;
    const Engine::Vector3 end = startPos + Engine::Vector3(heading.x * power * maxPathDistance, height,
                                                           heading.z * power * maxPathDistance);
    const Engine::Vector3 start =
        BallVectors::RotateTowards(ballDirection, heading, startAngleOverPower.Lerp(aerial), 0.0f);
    // Both handles are scaled by half the straight distance, 10 m for a 20 m strike, so the bend
    // grows with the length.
    const float half = (end - startPos).Magnitude() * 0.5f;
    const Engine::Vector3 startHandle =
        startPos + Engine::Vector3(start.x, std::max(aerial, 0.0f) * aerialDirectionY, start.z) * half;
    const Engine::Vector3 endHandle = end + Engine::Vector3::Normalize(startHandle - end) * half;
    path.Create(startPos, startHandle, endHandle, end);
}

void StrikingBall::Finish() {
    fromHero = nullptr;
}

} // namespace Vorn::Gameplay
