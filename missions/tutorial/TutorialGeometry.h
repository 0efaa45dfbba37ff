#pragma once
// The tutorial's small rules of placement and display, kept apart from the components that apply them.

#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay::Tutorial {

struct PathEnds {
    Engine::Vector3 target;
    Engine::Vector3 player;
};

/// Distance on the ground plane (x and z).
float HorizontalDistance(const Engine::Vector3& a, const Engine::Vector3& b);
/// The guide line's ends before they are put on the ground: each end stops short of the other point by
/// its radius, and takes the other point when that is within the radius.
PathEnds GuideLineEnds(const Engine::Vector3& player, const Engine::Vector3& target, float playerRadius,
                       float targetRadius);
/// "+" and one star sprite per point gained, the gain rounded half to even; empty for no gain.
std::string ScoreGainText(float gain);
/// The angles (radians) of `count` pickups spread evenly around a point, the first at 0.
std::vector<float> ScatterAngles(int count);
/// Where spawn point `index` of `count` goes around the hero at `pelvis`: on a 4.5 m circle at the angle
/// the range interpolates to, at the point's own height.
Engine::Vector3 SpawnAroundPlayer(const Engine::Vector3& pelvis, float pointHeight, int index, int count,
                                  float rangeMin, float rangeMax);

} // namespace Vorn::Gameplay::Tutorial

namespace Engine {
struct Bounds;
}

namespace Vorn::Gameplay::Tutorial {

/// Where a dead player's stars fall: `count` = the score truncated, evenly around the death point (clamped
/// into the walkable box holding it, or the nearest one when that is at most 8 m away), each at the
/// distance `distance(i)` draws; a candidate outside every box is clamped into that box. Empty when the
/// stars are lost or the score is below one.
std::vector<Engine::Vector3> ScatterCandidates(const std::vector<Engine::Bounds>& walkable,
                                               const Engine::Vector3& death, float score,
                                               float (*distance)());

} // namespace Vorn::Gameplay::Tutorial

namespace Vorn::Gameplay::Tutorial {

/// The slow motion of the fights: 0.03 of normal speed.
inline constexpr float SlowTimeScale = 0.03f;
/// One step of a gradual time-scale change: 0.05 towards `target`, landing on it when closer.
float StepTimeScale(float current, float target);

struct CarryCandidate {
    bool unconscious = false;
    Engine::Vector3 pelvis;
};

/// The bot to carry to the kill zone: the unconscious one nearest the hero that lies more than 3 m from the
/// zone's cover; else the first; -1 when there is none.
int ChooseCarried(const std::vector<CarryCandidate>& bots, const Engine::Vector3& hero,
                  const Engine::Vector3& cover);

} // namespace Vorn::Gameplay::Tutorial
