/*
 * Follows the links from the local network player to its record, character, hero and pelvis,
 * turning a missing link into null or an empty optional so that callers have a single test to
 * make.
 */
#include "missions/tutorial/TutorialPlayers.h"

#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"

namespace Vorn::Gameplay::Tutorial {

PlayerData* LocalRecord() {
    Networking::NetworkPlayer* local = Networking::NetworkPlayer::Local();
    // The cast also gives null when the data is of another type.
    return local != nullptr ? dynamic_cast<PlayerData*>(local->Data()) : nullptr;
}

Character::Hero* HeroOf(PlayerData* record) {
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
}

std::optional<Engine::Vector3> LocalPelvis() {
    Character::Hero* hero = HeroOf(LocalRecord());
    return hero != nullptr ? hero->PelvisPosition() : std::nullopt;
}

} // namespace Vorn::Gameplay::Tutorial
