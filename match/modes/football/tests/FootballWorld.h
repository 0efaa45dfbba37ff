#pragma once
// The football's test world: an authority in an arena with the football manager and hub spawned from a
// template, a field with a ball spawn point, a physics ball, one goal per side and stand-in heroes (a
// render skeleton whose pelvis doubles as the physics pelvis) with their records.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "hero/Hero.h"
#include "match/GameplaySettings.h"
#include "match/NetplayHooks.h"
#include "match/SceneData.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/FootballFieldManager.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/football/Goalpost.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace Vorn::Gameplay::Testing {

/// The football's class-wide events, which outlive a test's objects.
inline void ClearFootballStatics() {
    FootballModeEvents::ClearFootballEvents();
    Goalpost::OnIsInsideChanged.Clear();
    BallControllerEvents::OnEvent.Clear();
    DribblingBall::OnDribblerChanged.Clear();
    BallController::OnBallStateChanged.Clear();
}

class FootballWorld : public ModeWorld {
protected:
    void SetUp() override {
        ModeWorld::SetUp();
        ClearFootballStatics();
        Networking::NetworkSpawnPoint::Provide = [this](int team) {
            return std::optional(
                Networking::NetworkSpawnPoint::Place{spawns[team], Engine::Quaternion::identity});
        };
        Listen();
        InstallNetplayHooks();
        sceneData = ArenaScene(Engine::Bounds({0.0f, 0.0f, 0.0f}, {100.0f, 100.0f, 100.0f}), {}, true);

        field = Engine::GameObject::Create("field")->AddComponent<FootballFieldManager>();
        field->ballSpawnPoint = BallSpawn;

        Engine::GameObject* ballObject = Engine::GameObject::Create("ball");
        Engine::GameObject* body = Engine::GameObject::Create("body", ballObject->transform());
        body->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        ballRigid = body->AddComponent<Engine::Rigidbody>();
        ballRigid->SetUseGravity(false);
        ball = ballObject->AddComponent<BallController>();
        ASSERT_EQ(BallController::Inst(), ball);

        blueGoal = Goal(1, {0.0f, 1.0f, -20.0f});
        redGoal = Goal(2, {0.0f, 1.0f, 20.0f});

        manager = Spawn<FootballModeManager>(Template<FootballModeManager, FootballModeEvents>("football"));
        manager->MatchMaxDuration = 1e9;
        hub = manager->GetComponent<FootballModeEvents>();
        Step();
    }
    void TearDown() override {
        ModeWorld::TearDown();
        Networking::NetworkSpawnPoint::Provide = &Networking::NetworkSpawnPoint::Get;
    }

    /// A goal at `at` facing the middle of the field (at z 0): its scoring box lies just behind its line,
    /// its keeper's area 1.5 m deep in front of it.
    static Goalpost* Goal(std::uint8_t team, const Engine::Vector3& at) {
        Engine::GameObject* object = Engine::GameObject::Create("goal" + std::to_string(team));
        const float back = at.z < 0.0f ? -1.0f : 1.0f;
        object->transform()->SetPositionAndRotation(
            at, Engine::Quaternion::Euler(0.0f, back < 0.0f ? 0.0f : 180.0f, 0.0f));
        auto* goal = object->AddComponent<Goalpost>();
        goal->teamId = team;
        const auto box = [&](float nearZ, float farZ, float halfWidth, float bottom, float top) {
            BoxVolume volume;
            volume.min = {at.x - halfWidth, at.y + bottom, std::min(at.z + back * nearZ, at.z + back * farZ)};
            volume.max = {at.x + halfWidth, at.y + top, std::max(at.z + back * nearZ, at.z + back * farZ)};
            return volume;
        };
        goal->scoreTriggerVolume = box(0.3f, 1.5f, 2.0f, -1.1f, 1.1f);
        const BoxVolume keeper = box(-1.5f, 0.0f, 3.0f, -1.1f, 2.0f);
        goal->goalkeeperVolume.min = keeper.min;
        goal->goalkeeperVolume.max = keeper.max;
        return goal;
    }

    struct Player {
        PlayerData* record;
        Character::Hero* hero;
        Engine::Transform* pelvis;
    };
    /// A hero of `team` standing at `feet` (pelvis 0.9 above, chest 1.3 above) with its record.
    Player Join(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& feet) {
        const StandIn body = StandInHero(controller, feet);
        Character::Hero* hero = body.hero;
        Engine::GameObject* object = hero->gameObject();
        hero->Body.Pelvis.trans = body.pelvis;
        object->AddComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        Engine::GameObject* recordObject = Engine::GameObject::Create("record" + std::to_string(controller));
        recordObject->AddComponent<Netcode::NetworkIdentity>();
        recordObject->AddComponent<FixedBackend>();
        auto* record = recordObject->AddComponent<PlayerData>();
        record->SetControllerID(controller);
        record->SetTeamID(team);
        record->SetIsReady(true);
        return {record, hero, body.pelvis};
    }

    static constexpr Engine::Vector3 BallSpawn{0.0f, 0.3f, 0.0f};

    std::map<int, Engine::Vector3> spawns{{1, {0.0f, 0.0f, -10.0f}}, {2, {0.0f, 0.0f, 10.0f}}};
    SceneData* sceneData = nullptr;
    FootballFieldManager* field = nullptr;
    BallController* ball = nullptr;
    Engine::Rigidbody* ballRigid = nullptr;
    Goalpost* blueGoal = nullptr;
    Goalpost* redGoal = nullptr;
    FootballModeManager* manager = nullptr;
    FootballModeEvents* hub = nullptr;
};

} // namespace Vorn::Gameplay::Testing
