/*
 * Runs the practice match on the server, where spawning a character is the central path. For a
 * player, the room's selections are first written into the player's record, then the base class
 * spawns the character, and last the parts that need a live hero are attached: the ball action,
 * the Super flag and the paint weapon. The selections are optional members, and an unset one
 * leaves the record's own value alone. Status moves to finished only from active.
 */
#include "match/modes/practice/PracticeModeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/MovementModule.h"
#include "match/AuthorityGuard.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/Prefabs.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/practice/IPracticeRoomServices.h"
#include "netcode/NetworkServer.h"
#include "netplay/Log.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

constexpr const char* SpawnSignature = "Vorn.Networking.NetworkCharacter "
                                       "Vorn.Gameplay.PracticeModeManager::SpawnCharacter(Vorn.Gameplay.PlayerData)";

} // namespace

// Copies the base part and the two designer flags only; the override selections and extra actions
// of the target stay as they were.
PracticeModeManager& PracticeModeManager::operator=(const PracticeModeManager& other) {
    ModeManagerBase::operator=(other);
    spawnPlayerSuperpower = other.spawnPlayerSuperpower;
    spawnAISuperpower = other.spawnAISuperpower;
    return *this;
}

const Engine::FieldTable& PracticeModeManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("spawnPlayerSuperpower", &PracticeModeManager::spawnPlayerSuperpower)
                                  .Field("spawnAISuperpower", &PracticeModeManager::spawnAISuperpower);
    return table;
}

// Borrows the factory held by the brawl manager; while none is set there, the result is null.
std::shared_ptr<AI_BehaviourBase> PracticeModeManager::CreateAIBehaviour() {
    const auto& factory = BrawlModeManager::BotBehaviourFactory;
    return factory ? factory() : nullptr;
}

void PracticeModeManager::OnStartServer() {
    // The room's selections must be in place before the first hero spawns, which can happen before Start
    // announces the mode; the room applies a manager's mode once.
    ModeEventsBase::RaiseOnGameplayModeChanged(GetGameplayMode());
    ModeManagerBase::OnStartServer();
}

// Works once per active match: a second call finds the status already Finished, logs the error and
// changes nothing.
void PracticeModeManager::FinishMatch() {
    if (GetMatchStatus() != MatchStatus::Active) {
        Engine::Debug::LogError("Match Status should be Active in order to Finish the match!");
        return;
    }
    SetStatus(MatchStatus::Finished);
}

void PracticeModeManager::ApplySelections(PlayerData& pd) {
    if (overrideHero) {
        if (PlayerBackendData* backend = pd.Backend()) {
            auto& heroes = backend->Heroes;
            // An entry with the same id is overwritten rather than joined by a second one, so a
            // lookup by id finds the room's version. The hero id below is set even when the record
            // has no backend data.
            const auto same = std::find_if(heroes.begin(), heroes.end(),
                                           [this](const auto& hero) { return hero.id == overrideHero->id; });
            if (same != heroes.end()) {
                *same = *overrideHero;
            } else {
                heroes.push_back(*overrideHero);
            }
        }
        pd.SetHeroId(overrideHero->id);
    }
    if (overrideSkins) {
        pd.SetData("skin", *overrideSkins);
    }
    if (overrideCostume) {
        pd.Data.Set("costume", *overrideCostume);
    }
    // Merges instead of replacing: with "a" stored and extras "a", "b", the record ends up with
    // "a", "b". Entries just added are searched too, so a repeated extra goes in once.
    if (!extraRagdollActions.empty()) {
        std::vector<std::string> actions;
        pd.TryGetData("ragdoll_actions", actions, std::vector<std::string>{});
        for (const std::string& id : extraRagdollActions) {
            if (std::find(actions.begin(), actions.end(), id) == actions.end()) {
                actions.push_back(id);
            }
        }
        pd.SetData("ragdoll_actions", actions);
    }
    pd.SetTeamID(1);
}

// Precondition: overridePaintWeaponId holds a value, since it is dereferenced unchecked;
// SpawnCharacter tests this before calling.
void PracticeModeManager::AddPaintWeapon(Character::Hero& hero) {
    Engine::Transform* weaponTemplate = Prefabs::GetPaintWeapon<Engine::Transform>(*overridePaintWeaponId);
    if (weaponTemplate == nullptr) {
        Networking::Log::Error("No paint weapon template for " + *overridePaintWeaponId);
        return;
    }
    Engine::GameObject* original = weaponTemplate->gameObject();
    Engine::GameObject* weapon = Engine::Instantiate(original, hero.transform());
    weapon->SetName(original->name());
    IPracticeRoomServices::Get().SetUpPaintWeapon(*weapon, hero);
    // Without an active server, or when this manager is not on one, the weapon remains a local
    // child of the hero and is not spawned on the network.
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active(); server != nullptr && isServer()) {
        server->Spawn(weapon);
    }
}

// Returns null off the authority, and the existing character when the record already has one, so a
// repeated call spawns no second hero and reapplies no selections.
Networking::NetworkCharacter* PracticeModeManager::SpawnCharacter(PlayerData& pd) {
    if (!AuthorityOnly(*this, SpawnSignature)) {
        return nullptr;
    }
    if (Networking::NetworkCharacter* existing = pd.Character()) {
        Networking::Log::Error("Can't spawn character, Player already has one PlayerID : " + pd.PlayerID());
        return existing;
    }
    const bool bot = pd.IsBot();
    // Bots keep their own hero, looks and team. For players this must precede the base spawn,
    // which receives the same record.
    if (!bot) {
        ApplySelections(pd);
    }
    Networking::NetworkCharacter* character = ModeManagerBase::SpawnCharacter(pd);
    // Null both when the base spawned nothing and when the character's hero is of another type;
    // either way the base result is returned without the extras.
    auto* hero = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    if (hero == nullptr) {
        return character;
    }
    if (auto action = IPracticeRoomServices::Get().CreateDartBallAction(*hero)) {
        hero->Movement.AddAction(std::move(action));
    }
    hero->SpawnSuperpower = bot ? spawnAISuperpower : spawnPlayerSuperpower;
    if (overridePaintWeaponId && !overridePaintWeaponId->empty()) {
        AddPaintWeapon(*hero);
    }
    if (overridePaintWeaponSkinId && !overridePaintWeaponSkinId->empty()) {
        pd.Data.Set("paint_weapon_skin", *overridePaintWeaponSkinId);
    }
    return character;
}

} // namespace Vorn::Gameplay
