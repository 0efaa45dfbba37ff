#pragma once
// What the shared bot states read of heroes and players, and their two kinds of random draw.

#include "netplay/HealthState.h"

#include "engine/math/Vector3.h"

#include <cstdint>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class AI_Controller;
class PlayerData;

namespace BotStateQueries {

/// A random integer from 0 to 99.
int Roll();
/// A uniform random number from 0 to 1, both included.
float Fraction();

Engine::Vector3 BreastOf(const Character::Hero& hero);
Engine::Vector3 PelvisOf(const Character::Hero& hero);
/// The character's cached health state; a hero without a character counts as dead.
Character::HealthState HealthStateOf(const Character::Hero& hero);
/// The character's health; 0 without a character.
float HealthOf(const Character::Hero& hero);
/// The character's team id; 0 without a character.
std::uint8_t TeamOf(const Character::Hero& hero);
/// The team id of the bot's player record; 0 without one.
std::uint8_t TeamOf(const AI_Controller& bot);
/// The hero of the player's current character, or null.
Character::Hero* HeroOf(PlayerData* player);
/// The bot's own hero while the controller has one, else null.
Character::Hero* OwnHero(const AI_Controller& bot);

} // namespace BotStateQueries
} // namespace Vorn::Gameplay
