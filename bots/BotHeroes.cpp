/*
 * Answers questions about a hero from its network character, the aiming ignore list or the spawned
 * bot controllers, with a plain default where the link is missing.
 */
#include "bots/BotHeroes.h"

#include "bots/AI_Controller.h"
#include "hero/AimDriver.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>

namespace Vorn::Gameplay::BotHeroes {

Character::HealthState HealthOf(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr ? character->GetHealthState() : Character::HealthState::Dead;
}

std::uint8_t TeamOf(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr ? character->TeamID() : 0;
}

std::uint8_t TeamOf(const AI_Controller& bot) {
    // Goes through the player record and not the hero, so a bot without a hero still has its team.
    const PlayerData* player = bot.player.Get();
    return player != nullptr ? player->TeamID() : 0;
}

bool IsHidden(const Character::Hero& hero) {
    const auto& hidden = Character::AimDriver::IgnoredHeroes;
    // Compared by address; an empty reference gives null, which cannot equal a live hero's
    // address.
    return std::any_of(hidden.begin(), hidden.end(), [&](const auto& ref) { return ref.Get() == &hero; });
}

bool IsBot(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->IsAI();
}

// Searches the spawned controllers one by one, whereas IsBot asks the character, so IsBot may hold
// while this finds none.
AI_Controller* BotOf(const Character::Hero& hero) {
    for (AI_Controller* bot : AI_Controller::Spawned) {
        if (bot->hero.Get() == &hero) {
            return bot;
        }
    }
    return nullptr;
}

} // namespace Vorn::Gameplay::BotHeroes
