#pragma once
// A phone hosting a match: the host's own client plays the local record, an opponent and a teammate are
// spawned records, a mode manager names the running mode, and the missions manager holds the missions
// whose trackers the scripts feed through the match's hubs and the game's events.

#include "engine/core/GameObject.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "match/MatchResultMessage.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/NetplayHooks.h"
#include "match/tests/MatchWorld.h"
#include "missions/MissionManager.h"
#include "missions/MissionsTitle.h"
#include "netplay/NetworkCharacter.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Missions::Testing {

/// A mode manager that only names its mode (disabled: no match rules run).
class NamedModeManager : public ModeManagerBase {
    ENGINE_TYPE("Tests.NamedModeManager")
public:
    void SetMode(GameplayMode mode) { m_GameplayMode = mode; }
};

class TrackerWorld : public Gameplay::Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        MissionsTitle::Missions().Destroy();
        InstallNetplayHooks();
        Listen();
        recordTemplate = Template<PlayerBackendData, PlayerData>("record");
        local = Player("me", 1);
        opponent = Player("them", 2);
        teammate = Player("mate", 1);
        JoinAsHostsOwnClient(local);
        auto* modeObject = Engine::GameObject::Create("mode");
        mode = modeObject->AddComponent<NamedModeManager>();
        mode->SetEnabled(false);
        manager = Engine::GameObject::Create("missions")->AddComponent<MissionManager>();
    }
    void TearDown() override {
        MatchWorld::TearDown();
        MissionsTitle::Missions().Destroy();
    }

    PlayerData* Player(const std::string& id, std::uint8_t team) {
        auto* record = Spawn<PlayerData>(recordTemplate);
        record->SetPlayerID(id);
        record->SetTeamID(team);
        return record;
    }

    /// The mission in the daily set, with its tracker made; the stored copy it counts.
    Lumio::Custom::Mission& Add(const std::string& tracker, std::int32_t target,
                                std::map<std::string, std::string> parameters = {},
                                std::vector<std::string> modes = {}, std::vector<std::string> heroes = {}) {
        MissionContainer* daily = manager->Container(MissionContainer::DailyKey);
        Lumio::Custom::Mission mission;
        mission.id = nextId++;
        mission.tracker = tracker;
        mission.target = target;
        mission.parameters = std::move(parameters);
        mission.modes = std::move(modes);
        mission.heroes = std::move(heroes);
        daily->Missions().push_back(mission);
        daily->collection.nextResetUTC = 1;
        daily->RaiseOnUpdated();
        return daily->Missions().back();
    }
    Lumio::Custom::Mission& Current(std::int32_t id) {
        return *manager->Container(MissionContainer::DailyKey)->Find(id);
    }

    void SetMode(GameplayMode value) { mode->SetMode(value); }

    /// The result as the result screen raises it; `winner` 0 for a draw.
    void Result(std::uint8_t winner = 1) {
        MatchResultMessage message;
        for (std::uint8_t team : {std::uint8_t{1}, std::uint8_t{2}}) {
            Lumio::Shared::Queries::MatchResult::Team entry;
            entry.id = team;
            entry.status = winner == 0      ? Lumio::Shared::Models::MatchStatus::Draw
                           : winner == team ? Lumio::Shared::Models::MatchStatus::Won
                                            : Lumio::Shared::Models::MatchStatus::Lost;
            for (PlayerData* player : {local, opponent, teammate}) {
                if (player->TeamID() == team) {
                    Lumio::Shared::Queries::MatchResult::Player row;
                    row.id = player->PlayerID();
                    row.score = player->Score();
                    row.flags = player == local && mvp
                                    ? Lumio::Shared::Queries::MatchResult::Player::Flags::Mvp
                                    : Lumio::Shared::Queries::MatchResult::Player::Flags::None;
                    entry.players.push_back(row);
                }
            }
            message.result.teams.push_back(entry);
        }
        SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnMatchResultReceived, message);
    }

    /// A hit: the local player's hits also reach the local hub event.
    void Hit(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage, std::uint8_t type = 3,
             std::uint8_t flags = 0) {
        if (aggressor == local) {
            ModeEventsBase::RaiseOnLocalPlayerTookDamage(aggressor, victim, damage, type, flags);
        }
        ModeEventsBase::RaiseOnPlayerTookDamage(aggressor, victim, damage, type, flags);
    }
    void KnockOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type = 3, std::uint8_t flags = 0) {
        SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKnockedOut, aggressor, victim, type, flags);
    }
    void Kill(PlayerData* aggressor, PlayerData* victim) {
        SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKilled, aggressor, victim, std::uint8_t{3},
                                         std::uint8_t{0});
    }
    /// The record raises the score change itself.
    void Score(PlayerData* player, float score) { player->SetScore(score); }
    /// A stand-in hero (a render skeleton only) for the record, its left hand at `hand`.
    Character::Hero* HeroFor(PlayerData* record, std::uint8_t controller, const Engine::Vector3& hand) {
        Engine::GameObject* object = Engine::GameObject::Create("hero" + std::to_string(controller));
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        Engine::GameObject* pelvis = Engine::GameObject::Create("pelvis_bone", bones->transform());
        Engine::GameObject* leftHand = Engine::GameObject::Create("left_hand_bone", pelvis->transform());
        leftHand->transform()->SetPosition(hand);
        auto* hero = object->AddComponent<Character::Hero>();
        object->AddComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        record->SetControllerID(controller);
        return hero;
    }

    void Wait(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += Frame) {
            Step();
        }
    }

    Engine::GameObject* recordTemplate = nullptr;
    PlayerData* local = nullptr;
    PlayerData* opponent = nullptr;
    PlayerData* teammate = nullptr;
    NamedModeManager* mode = nullptr;
    MissionManager* manager = nullptr;
    bool mvp = false;
    std::int32_t nextId = 1;
};

} // namespace Vorn::Gameplay::Missions::Testing
