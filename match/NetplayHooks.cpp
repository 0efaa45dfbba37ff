#include "match/NetplayHooks.h"

#include "engine/assets/Resources.h"
#include "hero/Hero.h"
#include "hero/HeroMatchHooks.h"
#include "match/EnumExtensions.h"
#include "match/GameplayManager.h"
#include "match/GameplaySettings.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "netplay/ClusterManager.h"
#include "netplay/MatchHandoffHooks.h"
#include "netplay/MatchHooks.h"
#include "netplay/MatchHubListener.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"

#include <algorithm>
#include <optional>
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

using Listener = Networking::IMatchHubListener;
using Networking::NetworkCharacter;

void SubscribeHub(Listener& listener, bool add) {
    auto energy =
        Engine::Action<NetworkCharacter*, std::uint8_t, int>::Bind<&Listener::OnHubEnergyChanged>(&listener);
    auto health =
        Engine::Action<NetworkCharacter*, std::uint16_t, int>::Bind<&Listener::OnHubHealthChanged>(&listener);
    auto state =
        Engine::Action<NetworkCharacter*, Character::HealthState>::Bind<&Listener::OnHubHealthStateChange>(
            &listener);
    auto team = Engine::Action<PlayerData*, std::uint8_t>::Bind<&Listener::OnHubPlayerTeamChanged>(&listener);
    auto damage = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t,
                                 std::uint8_t>::Bind<&Listener::OnHubLocalPlayerTookDamage>(&listener);
    if (add) {
        ModeEventsBase::OnEnergyChanged += energy;
        ModeEventsBase::OnHealthChanged += health;
        ModeEventsBase::OnHealthStateChange += state;
        ModeEventsBase::OnPlayerTeamChanged += team;
        ModeEventsBase::OnLocalPlayerTookDamage += damage;
    } else {
        ModeEventsBase::OnEnergyChanged -= energy;
        ModeEventsBase::OnHealthChanged -= health;
        ModeEventsBase::OnHealthStateChange -= state;
        ModeEventsBase::OnPlayerTeamChanged -= team;
        ModeEventsBase::OnLocalPlayerTookDamage -= damage;
    }
}

using Record = Networking::IPlayerData;

// Plain functions, so a second installation replaces the forwarders instead of doubling them.
void ForwardTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t value, std::uint8_t type,
                       std::uint8_t flags) {
    Character::HeroMatchHooks::OnPlayerTookDamage.Invoke(aggressor, victim, value, type, flags);
}
void ForwardKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags) {
    Character::HeroMatchHooks::OnPlayerKnockedOut.Invoke(aggressor, victim, type, flags);
}
void ForwardKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags) {
    Character::HeroMatchHooks::OnPlayerKilled.Invoke(aggressor, victim, type, flags);
}
void ForwardHealthState(NetworkCharacter* character, Character::HealthState state) {
    Character::HeroMatchHooks::OnHealthStateChange.Invoke(character, state);
}
void ForwardTeamChanged(PlayerData* player, std::uint8_t teamId) {
    Character::HeroMatchHooks::OnPlayerTeamChanged.Invoke(player, teamId);
}

template <class F>
void Forward(Engine::Event<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>& event, F function) {
    event.Remove(Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>(function));
    event.Add(Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>(function));
}

void InstallHeroHooks() {
    Character::HeroMatchHooks& hooks = Character::HeroMatchHooks::Get();
    hooks.modeRules = []() -> std::optional<Character::ModeRules> {
        if (!SceneData::HasInstanceCheck()) {
            return std::nullopt;
        }
        const GameMode* mode = SceneData::Inst()->Mode();
        if (mode == nullptr) {
            return std::nullopt;
        }
        const GameModeSettings& settings = mode->m_Settings;
        Character::ModeRules rules;
        rules.onHitpointsLost = settings.onHitpointsLost;
        rules.selfRevivePerTap = settings.selfRevivePerTap;
        rules.selfReviveDuration = settings.selfReviveDuration;
        rules.reviveTeammatesFreaquency = settings.reviveTeammatesFreaquency;
        rules.reviveTeammatesDuration = settings.reviveTeammatesDuration;
        return rules;
    };
    hooks.isReady = [](const Record& record) {
        const auto* data = dynamic_cast<const PlayerData*>(&record);
        return data == nullptr || data->IsReady();
    };
    hooks.attackValue = [](const Record& record) {
        const auto* data = dynamic_cast<const PlayerData*>(&record);
        return data != nullptr ? data->AttackValue : 0.0f;
    };
    hooks.data = [](const Record& record, const std::string& key) -> std::optional<std::string> {
        const auto* data = dynamic_cast<const PlayerData*>(&record);
        return data != nullptr ? data->Data.Get(key) : std::nullopt;
    };
    hooks.raiseOnPlayerKnockOut = [](Record* aggressor, Record* victim, std::uint8_t type, std::uint8_t flags) {
        if (ModeEventsBase* hub = ModeEventsBase::Instance()) {
            hub->RaiseOnPlayerKnockOut(AsRecord(aggressor), AsRecord(victim), type, flags);
        }
    };
    hooks.raiseOnPlayerKilled = [](Record* aggressor, Record* victim, std::uint8_t type, std::uint8_t flags) {
        if (ModeEventsBase* hub = ModeEventsBase::Instance()) {
            hub->RaiseOnPlayerKilled(AsRecord(aggressor), AsRecord(victim), type, flags);
        }
    };
    using TookDamage = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>;
    ModeEventsBase::OnPlayerTookDamage.Remove(TookDamage(&ForwardTookDamage));
    ModeEventsBase::OnPlayerTookDamage.Add(TookDamage(&ForwardTookDamage));
    Forward(ModeEventsBase::OnPlayerKnockedOut, &ForwardKnockedOut);
    Forward(ModeEventsBase::OnPlayerKilled, &ForwardKilled);
    using HealthStateChange = Engine::Action<NetworkCharacter*, Character::HealthState>;
    ModeEventsBase::OnHealthStateChange.Remove(HealthStateChange(&ForwardHealthState));
    ModeEventsBase::OnHealthStateChange.Add(HealthStateChange(&ForwardHealthState));
    using TeamChanged = Engine::Action<PlayerData*, std::uint8_t>;
    ModeEventsBase::OnPlayerTeamChanged.Remove(TeamChanged(&ForwardTeamChanged));
    ModeEventsBase::OnPlayerTeamChanged.Add(TeamChanged(&ForwardTeamChanged));
}

} // namespace

void InstallNetplayHooks() {
    InstallHeroHooks();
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
    hooks.subscribeHub = [](Listener& listener) { SubscribeHub(listener, true); };
    hooks.unsubscribeHub = [](Listener& listener) { SubscribeHub(listener, false); };
    hooks.heroIsReady = [](const Networking::IHero& hero) {
        const auto* own = dynamic_cast<const Character::Hero*>(&hero);
        return own != nullptr && own->isReady;
    };

    Networking::MatchHandoffHooks& handoff = Networking::MatchHandoffHooks::Get();
    handoff.storeSelectedMode = [](const std::string& modeId) {
        if (SceneData* scene = SceneData::Inst()) {
            scene->SelectedGameMode = modeId;
        }
    };
    handoff.startMatchHost = [] {
        return SceneData::HasInstanceCheck() && SceneData::Inst()->EnsureHost() != nullptr;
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
