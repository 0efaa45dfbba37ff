#include "match/NetplayHooks.h"

#include "engine/assets/Resources.h"
#include "match/EnumExtensions.h"
#include "match/GameplayManager.h"
#include "match/GameplaySettings.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "netplay/ClusterManager.h"
#include "netplay/MatchHandoffHooks.h"
#include "netplay/MatchHooks.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

PlayerData* AsRecord(Networking::IPlayerData* record) {
    return dynamic_cast<PlayerData*>(record);
}

/// A dedicated server's assigned users and the users of its assigned room.
bool IsOnRoster(const std::string& playerId) {
    if (!Networking::ClusterManager::HasInstanceCheck()) {
        return false;
    }
    const Networking::ClusterManager& cluster = *Networking::ClusterManager::Inst();
    const auto& users = cluster.AssignedUsers.Value;
    if (std::find(users.begin(), users.end(), playerId) != users.end()) {
        return true;
    }
    const auto& room = cluster.AssignedRoom.Value;
    for (const auto& group :
         room && room->groups ? *room->groups : std::vector<Lumio::Shared::Models::RoomMemberGroup>{}) {
        for (const auto& member :
             group.members ? *group.members : std::vector<Lumio::Shared::Models::RoomMember>{}) {
            if (member.IsUser() && *member.id == playerId) {
                return true;
            }
        }
    }
    return false;
}

/// The players' records come from the arena's host, created here when the first player is faster.
void SpawnPlayerData(Networking::NetworkPlayer& player,
                     const Networking::InitialPlayerDataSettings& settings) {
    GameplayManager* host = GameplayManager::HasInstanceCheck() ? GameplayManager::Inst() : nullptr;
    if (host == nullptr && SceneData::HasInstanceCheck()) {
        host = SceneData::Inst()->EnsureHost();
    }
    if (host == nullptr) {
        Engine::Debug::LogError("No match host for player " + player.PlayerID());
        return;
    }
    host->SpawnPlayerData(player, settings);
}

const GameplaySettings* LoadedSettings() {
    return Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
}

std::uint16_t Damage(int value) {
    return static_cast<std::uint16_t>(value < 0 ? 0 : (value > 65535 ? 65535 : value));
}

} // namespace

void InstallNetplayHooks() {
    Networking::MatchHooks& hooks = Networking::MatchHooks::Get();
    hooks.records = [] {
        std::vector<Networking::IPlayerData*> live;
        for (PlayerData* record : PlayerData::Spawned) {
            if (!record->IsBeingDestroyed()) {
                live.push_back(record);
            }
        }
        return live;
    };
    hooks.hasSceneSettings = [] { return SceneData::HasInstanceCheck(); };
    hooks.isOnRoster = &IsOnRoster;
    hooks.spawnPlayerData = &SpawnPlayerData;
    hooks.raiseOnControllerAssigned = [](Networking::NetworkCharacter& c) {
        ModeEventsBase::RaiseOnControllerAssigned(&c);
    };
    hooks.raiseOnEnergyChange = [](Networking::NetworkCharacter& c, std::uint8_t value, int delta) {
        ModeEventsBase::RaiseOnEnergyChange(&c, value, delta);
    };
    hooks.raiseOnStaminaChange = [](Networking::NetworkCharacter& c, std::uint8_t value, int delta) {
        ModeEventsBase::RaiseOnStaminaChange(&c, value, delta);
    };
    hooks.raiseOnHealthChange = [](Networking::NetworkCharacter& c, std::uint16_t value, int delta) {
        ModeEventsBase::RaiseOnHealthChange(&c, value, delta);
    };
    hooks.raiseOnHealthStateChange = [](Networking::NetworkCharacter& c, Character::HealthState state) {
        ModeEventsBase::RaiseOnHealthStateChange(&c, state);
    };
    hooks.raiseOnIsBeingRevivedChange = [](Networking::NetworkCharacter& c, bool revived) {
        ModeEventsBase::RaiseOnIsBeingRevivedChange(&c, revived);
    };
    hooks.raiseOnLocalPlayerTookDamage = [](Networking::IPlayerData* aggressor,
                                            Networking::IPlayerData* victim, int value, std::uint8_t type,
                                            std::uint8_t flags) {
        ModeEventsBase::RaiseOnLocalPlayerTookDamage(AsRecord(aggressor), AsRecord(victim), Damage(value),
                                                     type, flags);
    };
    hooks.raiseOnPlayerTookDamage = [](Networking::IPlayerData* aggressor, Networking::IPlayerData* victim,
                                       int value, std::uint8_t type, std::uint8_t flags) {
        ModeEventsBase::RaiseOnPlayerTookDamage(AsRecord(aggressor), AsRecord(victim), Damage(value), type,
                                                flags);
    };
    hooks.raiseOnPlayerIdAssigned = [](Networking::NetworkPlayer& player) {
        ModeEventsBase::RaiseOnPlayerIdAssigned(&player);
    };

    Networking::MatchHandoffHooks& handoff = Networking::MatchHandoffHooks::Get();
    handoff.storeSelectedMode = [](const std::string& modeId) {
        if (SceneData* scene = SceneData::Inst()) {
            scene->SelectedGameMode = modeId;
        }
    };
    handoff.scenes = [] {
        std::vector<Networking::LocalSceneChoice> scenes;
        if (const GameplaySettings* settings = LoadedSettings()) {
            for (const SceneSettings& scene : settings->allScenes) {
                scenes.push_back({scene.id, scene.supportedModes,
                                  EnumExtensions::IsFlagSet(scene.disabled, DisableScene::Offline)});
            }
        }
        return scenes;
    };
}

} // namespace Vorn::Gameplay
