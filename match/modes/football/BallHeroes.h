#pragma once
// What the ball's states ask of a hero: its player record, controller id and health.

#include "engine/math/Vector3.h"

#include <cstdint>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class PlayerData;

namespace BallHeroes {

/// The record of the hero's player, or null.
PlayerData* PlayerOf(const Character::Hero& hero);
/// The hero's controller id, 0 without a networked character.
std::uint8_t ControllerIdOf(const Character::Hero& hero);
bool IsHealthy(const Character::Hero& hero);
/// Whether the hero's player exists and is not ignored.
bool IsCounted(const Character::Hero& hero);
/// Where the hero's physics pelvis is (the hero's object before the body is built).
Engine::Vector3 PelvisPosition(const Character::Hero& hero);
/// Where the hero's anchor body part is (the pelvis before the body is built).
Engine::Vector3 AnchorPosition(const Character::Hero& hero);

} // namespace BallHeroes
} // namespace Vorn::Gameplay
