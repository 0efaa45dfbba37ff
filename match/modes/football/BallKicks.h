#pragma once
// What the three kicks share: the hold of the kicking button, the kick's flat direction, the straight
// flight without a target, the curve from a start tangent to an end, and the knee's follow-through.

#include "engine/math/Vector3.h"

namespace Vorn::Networking::Input {
class DigitalState;
}

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class BallPath;

namespace BallKicks {

/// A hold of this long or longer is a full kick.
constexpr float FullHoldTime = 0.4f;
constexpr float FollowThroughDuration = 0.1f;
constexpr float FollowThroughSpeed = 50.0f;

/// How long the just released button was held, as a fraction of a full kick.
float HoldFraction(const Networking::Input::DigitalState& button);
/// The horizontal unit direction from the kicker's anchor to the ball.
Engine::Vector3 KickDirection(const Character::Hero& kicker, const Engine::Vector3& ballPosition);
/// Without a target the ball flies 2 m plus 5 m times the hold along the aim, rising half the hold.
Engine::Vector3 StraightEnd(const Engine::Vector3& start, const Engine::Vector3& aim, float hold);
/// The curve leaves start along the tangent and arrives at end along the chord, turned as the tangent is.
void CreateCurve(BallPath& path, const Engine::Vector3& start, const Engine::Vector3& tangent,
                 const Engine::Vector3& end);
/// The kicker's knee follows the ball toward target.
void FollowThrough(Character::Hero& kicker, const Engine::Vector3& target);

} // namespace BallKicks
} // namespace Vorn::Gameplay
