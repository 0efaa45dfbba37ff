/*
 * On the authority, listens for heroes being destroyed and spawned while the mode keeps energy.
 * The energy of a destroyed hero waits in CachedHeroEnergyValues under its player id, and that
 * player's next spawn takes it out again. The player id links the two heroes, as it is read from
 * the player's record rather than the hero.
 */
#include "match/GameplayOptions.h"

#include "engine/core/Application.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

/// The running mode keeps energy over a respawn (the mode's default without a manager).
bool KeepsEnergy() {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    return manager != nullptr ? manager->Settings().persistantCharacterEnergy
                              : GameModeSettings{}.persistantCharacterEnergy;
}

std::string PlayerIdOf(const Character::Hero* hero) {
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    auto* record = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
    return record != nullptr ? record->PlayerID() : std::string();
}

} // namespace

void GameplayOptions::OnAwake() {
    // Decided once, on waking: when this returns early, listening_ stays false and OnDestroy has
    // no handlers to remove.
    if (Netcode::NetworkServer::Active() == nullptr || !KeepsEnergy()) {
        return;
    }
    listening_ = true;
    Character::Hero::OnSpawned.Add(
        Engine::Action<Character::Hero*>::Bind<&GameplayOptions::OnHeroSpawned>(this));
    Character::Hero::OnDestroyed.Add(
        Engine::Action<Character::Hero*>::Bind<&GameplayOptions::OnHeroDestroyed>(this));
}

void GameplayOptions::OnDestroy() {
    if (listening_) {
        listening_ = false;
        Character::Hero::OnSpawned.Remove(
            Engine::Action<Character::Hero*>::Bind<&GameplayOptions::OnHeroSpawned>(this));
        Character::Hero::OnDestroyed.Remove(
            Engine::Action<Character::Hero*>::Bind<&GameplayOptions::OnHeroDestroyed>(this));
    }
    MonoSingleton::OnDestroy();
}

void GameplayOptions::OnHeroDestroyed(Character::Hero* hero) {
    // The mode is asked again here, since it may have changed since OnAwake. Nothing is stored
    // while quitting or without scene data.
    if (Engine::Application::isQuitting() || hero == nullptr || !hero->IsActive() ||
        !SceneData::HasInstanceCheck() || !KeepsEnergy()) {
        return;
    }
    const std::string id = PlayerIdOf(hero);
    Character::StatusHandler* status = hero->Status();
    if (!id.empty() && status != nullptr) {
        // A second destruction before the next spawn overwrites the older value.
        CachedHeroEnergyValues[id] = status->Energy();
    }
}

void GameplayOptions::OnHeroSpawned(Character::Hero* hero) {
    const std::string id = PlayerIdOf(hero);
    const auto stored = CachedHeroEnergyValues.find(id);
    Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
    if (id.empty() || stored == CachedHeroEnergyValues.end() || status == nullptr) {
        return;
    }
    // The new hero keeps the larger amount: with 60 stored and 20 at spawn it gains 40; with 10
    // stored and 20 at spawn the change is 0.
    const float energy = std::max(stored->second, status->Energy());
    status->ModifyEnergy(energy - status->Energy());
    // Erased so that one stored value serves one spawn only.
    CachedHeroEnergyValues.erase(stored);
}

} // namespace Vorn::Gameplay
