/*
 * Turns a button hold and the kicker's position into the numbers of a flight: hold fraction,
 * direction, end point and the control points handed to BallPath.
 */
#include "match/modes/football/BallKicks.h"

#include "engine/math/Quaternion.h"
#include "hero/Hero.h"
#include "match/modes/football/BallHeroes.h"
#include "match/modes/football/BallPath.h"
#include "match/modes/football/BallVectors.h"
#include "match/modes/football/FootballActions.h"
#include "netplay/DigitalState.h"

#include <algorithm>

namespace Vorn::Gameplay::BallKicks {

float HoldFraction(const Networking::Input::DigitalState& button) {
    // A 0.1 s hold gives 0.25; 0.4 s or more gives 1.
    return std::clamp(button.TimeSincePrevStateUpdate() / FullHoldTime, 0.0f, 1.0f);
}

Engine::Vector3 KickDirection(const Character::Hero& kicker, const Engine::Vector3& ballPosition) {
    return BallVectors::Flat(ballPosition - BallHeroes::AnchorPosition(kicker));
}

Engine::Vector3 StraightEnd(const Engine::Vector3& start, const Engine::Vector3& aim, float hold) {
    // A hold of 0.5 gives a length of 4.5 and a rise of 0.5 * 0.5 * 4.5 = 1.125; the aim's own y
    // is not used.
    const float length = 2.0f + 5.0f * hold;
    return start + Engine::Vector3(aim.x * length, 0.5f * hold * length, aim.z * length);
}

void CreateCurve(BallPath& path, const Engine::Vector3& start, const Engine::Vector3& tangent,
                 const Engine::Vector3& end) {
    const Engine::Vector3 chord = Engine::Vector3::Normalize(end - start);
    const float half = (end - start).Magnitude() * 0.5f;
    // The end handle mirrors the start handle, so the curve bows evenly to one side: from (0, 0,
    // 0) to (0, 0, 4) with tangent (1, 0, 0), half is 2 and the handles are (2, 0, 0) and (2, 0,
    // 4). A tangent along the chord puts both at the midpoint, which gives a straight line.
    const Engine::Vector3 endHandle =
        end + (Engine::Quaternion::FromToRotation(tangent, chord) * -chord) * half;
    path.Create(start, start + tangent * half, endHandle, end);
}

void FollowThrough(Character::Hero& kicker, const Engine::Vector3& target) {
    if (auto* dart = kicker.Movement.GetAction<DartBallAction>()) {
        dart->Dart(target, FollowThroughDuration, FollowThroughSpeed);
    }
}

} // namespace Vorn::Gameplay::BallKicks
