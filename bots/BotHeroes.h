#pragma once
// What the bot modules read of heroes: health, team, whether aiming ignores them, whether a bot plays them.

#include "netplay/HealthState.h"

#include <cstdint>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class AI_Controller;

namespace BotHeroes {

/// The character's cached health state; a hero without a character counts as dead.
Character::HealthState HealthOf(const Character::Hero& hero);
/// The character's team id; 0 without a character.
std::uint8_t TeamOf(const Character::Hero& hero);
/// The team id of the bot's player record; 0 without one.
std::uint8_t TeamOf(const AI_Controller& bot);
/// In the set of heroes that aiming ignores.
bool IsHidden(const Character::Hero& hero);
/// The character answers that a bot plays it.
bool IsBot(const Character::Hero& hero);
/// The live bot controller bound to the hero, or null.
AI_Controller* BotOf(const Character::Hero& hero);

} // namespace BotHeroes
} // namespace Vorn::Gameplay
