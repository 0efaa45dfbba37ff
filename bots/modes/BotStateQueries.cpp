/*
 * Reads hero, player and bot data through pointers that may be null at each step, and answers with
 * a fallback instead of failing. Callers cannot tell a fallback from a real value, so team 0 or
 * health 0 may just mean that there is no character.
 */
#include "bots/modes/BotStateQueries.h"

#include "bots/AI_Controller.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay::BotStateQueries {
namespace {

Engine::Vector3 PositionOf(const Character::BodyPart& part) {
    return part.trans != nullptr ? part.trans->position() : Engine::Vector3{};
}

} // namespace

// The upper bound is exclusive, so Roll() < 30 holds for 30 of the 100 possible results.
int Roll() {
    return Engine::Random::Range(0, 100);
}

float Fraction() {
    return Engine::Random::Value();
}

Engine::Vector3 BreastOf(const Character::Hero& hero) {
    return PositionOf(hero.Body.Breast);
}

Engine::Vector3 PelvisOf(const Character::Hero& hero) {
    return PositionOf(hero.Body.Pelvis);
}

Character::HealthState HealthStateOf(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr ? character->GetHealthState() : Character::HealthState::Dead;
}

float HealthOf(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr ? character->Health() : 0.0f;
}

std::uint8_t TeamOf(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr ? character->TeamID() : 0;
}

// Reads the player record, while the hero overload reads the network character, so this one
// answers even when the player has no character.
std::uint8_t TeamOf(const AI_Controller& bot) {
    const PlayerData* player = bot.player.Get();
    return player != nullptr ? player->TeamID() : 0;
}

Character::Hero* HeroOf(PlayerData* player) {
    Networking::NetworkCharacter* character = player != nullptr ? player->Character() : nullptr;
    // The cast also turns a null or a hero of another type into null.
    return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
}

Character::Hero* OwnHero(const AI_Controller& bot) {
    return bot.hasHero ? bot.hero.Get() : nullptr;
}

} // namespace Vorn::Gameplay::BotStateQueries
