/*
 * Answers the ball's questions about a hero without assuming that it is networked or has a body
 * yet. A missing part gives a fallback: null, 0, false or a coarser position. IsCounted builds on
 * PlayerOf, and AnchorPosition on PelvisPosition.
 */
#include "match/modes/football/BallHeroes.h"

#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay::BallHeroes {

PlayerData* PlayerOf(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    // The cast also gives null when the character's data is of a type other than PlayerData.
    return character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

std::uint8_t ControllerIdOf(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr ? character->ControllerID() : std::uint8_t{0};
}

bool IsHealthy(const Character::Hero& hero) {
    const Character::StatusHandler* status = hero.Status();
    return status != nullptr && status->GetHealthState() == Character::HealthState::Healthy;
}

bool IsCounted(const Character::Hero& hero) {
    const PlayerData* player = PlayerOf(hero);
    return player != nullptr && !player->IsIgnored();
}

Engine::Vector3 PelvisPosition(const Character::Hero& hero) {
    return hero.Body.Pelvis.trans != nullptr ? hero.Body.Pelvis.trans->position()
                                             : hero.transform()->position();
}

Engine::Vector3 AnchorPosition(const Character::Hero& hero) {
    // Falls back twice: anchor, then pelvis, then the hero's own transform.
    return hero.Body.Anchor.trans != nullptr ? hero.Body.Anchor.trans->position() : PelvisPosition(hero);
}

} // namespace Vorn::Gameplay::BallHeroes
