/*
 * Gives each race test a listening server and clean static state, then lets the test add just the
 * parts it needs. SetUp prepares templates but spawns no hub or manager; StartHub and StartManager
 * do that on request and keep the pointers. Ranked writes the progress list directly, so ranking
 * tests need no path or tracker. Course supplies those two for tests that measure real positions.
 */
#pragma once
// Race tests: a dedicated server (loopback clients on demand) with the race hub and manager spawned from
// code-built templates, player records in a chosen progress order, and checkpoints built in code.

#include "engine/core/GameObject.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/PathBase.h"
#include "match/arena/PlayerProgress.h"
#include "match/arena/RespawnCheckpoint.h"
#include "match/modes/race/PathProgressTracker.h"
#include "match/modes/race/RaceCheckpoint.h"
#include "match/modes/race/RaceModeEvents.h"
#include "match/modes/race/RaceModeManager.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkSpawnPoint.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {

/// A straight course along x from 0 to `length`.
class LinePath : public PathBase {
    ENGINE_TYPE("Tests.LinePath")
public:
    float length = 10.0f;
    float Length() const override { return length; }
    Engine::Vector3 GetPositionAtDistance(float distance) const override { return {distance, 0.0f, 0.0f}; }
    float GetClosestDistance(const Engine::Vector3& position) const override {
        // Positions beyond the ends snap to them: with length 10, x = -3 gives 0 and x = 14 gives
        // 10. Height and sideways offset do not count.
        return std::clamp(position.x, 0.0f, length);
    }
    Engine::Vector3 GetClosestPoint(const Engine::Vector3& position) const override {
        return {GetClosestDistance(position), 0.0f, 0.0f};
    }
    Engine::Quaternion GetRotationAtDistance(float) const override { return Engine::Quaternion::identity; }
};

class RaceWorld : public MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        // Cleared before anything is spawned, and again after the world is gone, so handlers and
        // hooks of one test cannot reach the next.
        ResetRace();
        Listen();
        recordTemplate = Template<FixedBackend, PlayerData>("record");
        hubTemplate = Template<RaceModeEvents>("race hub");
        managerTemplate = Template<RaceModeManager>("race manager");
    }
    void TearDown() override {
        MatchWorld::TearDown();
        ResetRace();
    }
    static void ResetRace() {
        ResetModeStatics();
        RaceModeEvents::ClearAll();
        PlayerProgress::List.clear();
        PlayerProgress::OnListUpdated.Clear();
        RaceModeManager::BotBehaviourFactory = nullptr;
        RaceModeManager::DisableBotController = nullptr;
        PathProgressTracker::IsShadowClone = nullptr;
        RespawnCheckpoint::CalculateProgress = nullptr;
        // This hook goes back to the regular lookup, unlike the ones above, which are emptied.
        Networking::NetworkSpawnPoint::Provide = &Networking::NetworkSpawnPoint::Get;
    }

    PlayerData* Player(const std::string& id, bool bot = false) {
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        auto* backend = object->GetComponent<FixedBackend>();
        // The backend values are set before the spawn, so they are in place when the record starts
        // on the server.
        backend->heroes = {OwnedHero("h_a", 1, 10)};
        backend->bot = bot;
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetHeroId("h_a");
        record->SetPlayerID(id);
        return record;
    }
    /// Records whose progress list holds them in the given order (best first).
    std::vector<PlayerData*> Ranked(int count) {
        std::vector<PlayerData*> players;
        for (int k = 0; k < count; ++k) {
            players.push_back(Player("p" + std::to_string(k)));
            // Progress falls by 0.1 per place: Ranked(3) gives p0 1.0, p1 0.9 and p2 0.8. From the
            // twelfth record on it would be negative.
            PlayerProgress::List.push_back({players.back(), 1.0f - 0.1f * static_cast<float>(k)});
        }
        return players;
    }
    RaceModeEvents* StartHub() { return hub = Spawn<RaceModeEvents>(hubTemplate); }
    RaceModeManager* StartManager(int multiplier = 1) {
        manager = Spawn<RaceModeManager>(managerTemplate);
        // Set on the spawned manager after it has started; the template keeps its own value.
        manager->scoreMultiplier = multiplier;
        return manager;
    }
    static RaceCheckpoint* Checkpoint(std::uint8_t id, bool final) {
        Engine::GameObject* object = Engine::GameObject::Create("checkpoint " + std::to_string(id));
        // The volume goes on first, because the checkpoint looks for it on its own object when it
        // registers.
        object->AddComponent<Hero_VolumeTrigger>();
        auto* checkpoint = object->AddComponent<RaceCheckpoint>();
        checkpoint->checkpointId = id;
        checkpoint->isFinalCheckpoint = final;
        return checkpoint;
    }

    /// The course: a straight path with the tracker on it.
    PathProgressTracker* Course(float length = 10.0f) {
        Engine::GameObject* object = Engine::GameObject::Create("course");
        // The path is added before the tracker, so it is already on the object when the tracker
        // arrives.
        object->AddComponent<LinePath>()->length = length;
        return object->AddComponent<PathProgressTracker>();
    }

    Engine::GameObject* recordTemplate = nullptr;
    Engine::GameObject* hubTemplate = nullptr;
    Engine::GameObject* managerTemplate = nullptr;
    RaceModeEvents* hub = nullptr;
    RaceModeManager* manager = nullptr;
};

} // namespace Vorn::Gameplay::Testing
