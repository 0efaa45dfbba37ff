/*
 * Builds a listening server whose single arena supports brawl, and logs each match status change
 * with the clock and frame at which it came. A test calls StartManager to spawn the rules and
 * Player to add records, then moves time on with MatchWorld's Step. When the manager fills empty
 * slots, its addBot hook leads back into Player, so bots and people are set up by the same steps.
 */
#pragma once
// The state machine's test world: a dedicated server with an arena whose gameplay settings hold one
// brawl mode, player records that become ready as soon as they are written, and a mode whose bots are
// plain records and whose hero spawns are counted.

#include "MatchWorld.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/ServerInputManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {

/// The base rules, with bots added as plain records and hero spawns counted.
class CountingMode : public ModeManagerBase {
    ENGINE_TYPE("Tests.CountingMode")
public:
    void FillEmptyPlayerSlotsWithAI() override {
        // The required count is read once, so records added inside the loop do not change its
        // length. A count of 3 adds "2", "1" and "0"; zero or less adds none.
        for (int k = RequiredAICount() - 1; k >= 0; --k) {
            ++botsAdded;
            if (addBot) {
                addBot(std::to_string(k));
            }
        }
    }
    Networking::NetworkCharacter* SpawnCharacter(PlayerData&) override {
        ++spawns;
        return nullptr;
    }
    std::function<void(const std::string&)> addBot;
    int botsAdded = 0;
    int spawns = 0;
};

class StateMachineTest : public MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        Listen();
        Networking::ServerInputManager::Init();
        auto* settings = Engine::ScriptableObject::CreateInstance<GameplaySettings>();
        settings->allModes.push_back(GameMode{});
        sceneData = Engine::GameObject::Create("scene")->AddComponent<SceneData>();
        SceneSettings arena;
        arena.id = sceneData->Id();
        arena.supportedModes = {"brawl"};
        arena.bounds.push_back(Engine::Bounds({0.0f, 0.0f, 0.0f}, {100.0f, 100.0f, 100.0f}));
        settings->allScenes.push_back(arena);
        sceneData->gameplaySettings = settings;
        gameplay = settings;
        recordTemplate = Template<FixedBackend, PlayerData>("record");
        managerTemplate = Template<CountingMode>("manager");
        // Added after MatchWorld::SetUp because its Reset runs ModeEventsBase::ClearAll. The clock
        // starts at 100 and gains 0.05 a step, so two changes one step apart differ by 0.05.
        ModeEventsBase::OnMatchStatusChange.Add([this](MatchStatus, MatchStatus now) {
            statuses.push_back(now);
            changes.push_back({now, clock, Engine::Time::frameCount()});
        });
    }
    GameModeSettings& Mode() { return gameplay->allModes[0].m_Settings; }
    SceneSettings& Arena() { return gameplay->allScenes[0]; }

    // The backend gets its hero list and bot flag before the spawn, because Fetch hands over
    // whatever list it finds. The chosen hero is the one on that list.
    PlayerData* Player(const std::string& id, bool bot = false, const std::string& ticket = "") {
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        auto* backend = object->GetComponent<FixedBackend>();
        backend->heroes = {OwnedHero("h_a", 1, 10)};
        backend->bot = bot;
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(ticket);
        record->SetHeroId("h_a");
        record->SetPlayerID(id);
        record->SetIsConnected(true);
        return record;
    }
    CountingMode* StartManager() {
        manager = Spawn<CountingMode>(managerTemplate);
        // Set after the spawn, so slots filled during the spawn itself would be counted without
        // making records. Id "0" becomes player "bot0".
        manager->addBot = [this](const std::string& id) { Player("bot" + id, true); };
        return manager;
    }
    struct Change {
        MatchStatus status;
        double time;
        int frame;
    };
    // Finds the first change to a status, or null if it was never reached. The pointer goes into a
    // growing vector, so a later change can invalidate it.
    const Change* ChangeTo(MatchStatus status) const {
        for (const Change& change : changes) {
            if (change.status == status) {
                return &change;
            }
        }
        return nullptr;
    }

    SceneData* sceneData = nullptr;
    GameplaySettings* gameplay = nullptr;
    Engine::GameObject* recordTemplate = nullptr;
    Engine::GameObject* managerTemplate = nullptr;
    CountingMode* manager = nullptr;
    std::vector<MatchStatus> statuses;
    std::vector<Change> changes;
};

} // namespace Vorn::Gameplay::Testing
