// A football match on the football arena between an authority and a window-less client over loopback:
// a shot into the red goal scores for the shooter, and 4 s later the client sees every hero snap back
// to its side's spawn points.

#include "FootballWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/Find.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "match/GameplaySettings.h"
#include "match/Prefabs.h"
#include "match/SceneData.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/football/Goalpost.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class FootballMatchTest : public Testing::ModeMatchWorld {
protected:
    void SetUp() override {
        ModeMatchWorld::SetUp();
        Testing::ClearFootballStatics();
        LoadArena("FootballArena");
    }
    void TearDown() override {
        ModeMatchWorld::TearDown();
        Testing::ClearFootballStatics();
    }
    /// The client copy's render pelvis of the record's hero, or null.
    Engine::Transform* ClientPelvis(PlayerData* record) {
        Networking::NetworkCharacter* character = record->Character();
        Netcode::NetworkIdentity* identity = character != nullptr ? a.FindSpawned(character->netId()) : nullptr;
        auto* hero = identity != nullptr ? identity->GetComponent<Character::Hero>() : nullptr;
        Character::HeroTransformSyncher* copy = hero != nullptr ? hero->Syncher() : nullptr;
        return copy != nullptr && copy->RenderRig ? copy->RenderRig->pelvis.Get() : nullptr;
    }
    /// Ground distance from the nearest spawn point of the side.
    static float FromSpawn(const Engine::Vector3& at, int team) {
        float nearest = std::numeric_limits<float>::max();
        for (Networking::NetworkSpawnPoint* point : Engine::FindObjectsOfType<Networking::NetworkSpawnPoint>()) {
            if (point->applicableIds.empty() || point->applicableIds.front() != team) {
                continue;
            }
            const Engine::Vector3 spot = point->transform()->position();
            nearest = std::min(nearest, std::hypot(spot.x - at.x, spot.z - at.z));
        }
        return nearest;
    }
    /// Steers the record's hero toward the middle of the field.
    static void Walk(PlayerData* record) {
        Character::Hero* hero = HeroOf(record);
        if (hero == nullptr || hero->Body.Pelvis.trans == nullptr) {
            return;
        }
        record->Character()->IgnoreNetworkInput = true;
        const float z = hero->Body.Pelvis.trans->position().z;
        hero->Input().move = std::abs(z) > 0.5f ? Engine::Vector2(0.0f, z > 0.0f ? -1.0f : 1.0f) : Engine::Vector2();
    }

};

TEST_F(FootballMatchTest, AGoalScoresForTheShooterAndTheClientSeesTheHeroesSnapBack) {
    Step();
    ASSERT_TRUE(SceneData::HasInstanceCheck());
    // As the authority's scene change does for the arena's networked objects; the field spawns the ball.
    server.SpawnSceneObjects();
    const GameMode* football = Testing::FindMode(*SceneData::Inst()->gameplaySettings, GameplayMode::Football);
    ASSERT_NE(football, nullptr);
    auto* manager = Spawn<FootballModeManager>(football->modeManagerPrefab.Get());
    ASSERT_NE(manager, nullptr);
    manager->MatchMaxDuration = 1e9;
    PlayerData* blue = Player("blue", 1, 1);
    PlayerData* red = Player("red", 2, 2);
    const auto ready = [](PlayerData* record) {
        Character::Hero* hero = HeroOf(record);
        return hero != nullptr && hero->IsReady();
    };
    ASSERT_TRUE(StepUntil(
        [&] { return manager->GetMatchStatus() == MatchStatus::Active && ready(blue) && ready(red); }, 400));

    // Both heroes walk off their spawn points before the goal, so the client learns where they stand from
    // the reliable state it is sent on joining rather than from pose updates, which a loaded machine's
    // transport may thin out.
    for (PlayerData* record : {blue, red}) {
        record->Character()->IgnoreNetworkInput = true;
    }
    const auto serverPelvis = [](PlayerData* record) { return HeroOf(record)->Body.Pelvis.trans->position(); };
    ASSERT_TRUE(StepUntil(
        [&] {
            Walk(blue);
            Walk(red);
            return std::min(FromSpawn(serverPelvis(blue), 1), FromSpawn(serverPelvis(red), 2)) > 2.0f;
        },
        400));
    for (PlayerData* record : {blue, red}) {
        HeroOf(record)->Input().move = {};
    }

    // Heroes cannot kick the ball yet: the shot is recorded in the ball's history, as the ball's kick
    // would, and the ball is put in the red goal.
    BallController* ball = BallController::Inst();
    ASSERT_NE(ball, nullptr);
    Goalpost* redGoal = nullptr;
    for (Goalpost* goal : Engine::FindObjectsOfType<Goalpost>()) {
        redGoal = goal->teamId == 2 ? goal : redGoal;
    }
    ASSERT_NE(redGoal, nullptr);
    ball->events->Add({FootballShootEvent{blue->ControllerID()}});
    ball->rigid->transform()->SetPosition(redGoal->transform()->position() + Engine::Vector3(0.0f, 0.5f, 0.5f));
    redGoal->SetIsInside(true);
    redGoal->SetIsInside(false);
    EXPECT_FLOAT_EQ(blue->Score(), 1.0f);
    EXPECT_FLOAT_EQ(red->Score(), 0.0f);
    ASSERT_TRUE(manager->IsRoundResetPending());

    // A client process has its own, active hero template; in this one the client's copies come from the
    // authority's, which the spawner leaves inactive.
    Prefabs::GetCharacter<Networking::NetworkCharacter>("h_alien")->gameObject()->SetActive(true);
    // The client joins while the reset is pending (its copies of the records share this process's
    // registries, which is why it joins only after the goal is credited).
    Connect(a);
    ASSERT_TRUE(StepUntil([&] { return ClientPelvis(blue) != nullptr && ClientPelvis(red) != nullptr; }, 40));
    PlayerData* seen = CopyOn<PlayerData>(a, blue->netId());
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(StepUntil([&] { return seen->Score() == 1.0f; }, 20));

    // The client sees both heroes away from their spawn points while the reset is pending.
    int clientResets = 0;
    FootballModeEvents::OnRoundReset.Add([&clientResets] { ++clientResets; });
    Engine::Testing::LogCapture log;
    const auto away = [&] {
        return std::min(FromSpawn(ClientPelvis(blue)->position(), 1), FromSpawn(ClientPelvis(red)->position(), 2));
    };
    EXPECT_TRUE(StepUntil([&] { return away() > 1.5f; }, 20)) << away();
    ASSERT_TRUE(manager->IsRoundResetPending());
    ASSERT_TRUE(StepUntil([&] { return !manager->IsRoundResetPending(); }, 400));
    const std::vector<std::string> errors = log.Messages(Engine::LogType::Error);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

    // The full pose was resent: the first move the client's bones make lands on the spawn point (a snap,
    // not a glide), within a few frames.
    const Engine::Vector3 blueWas = ClientPelvis(blue)->position();
    const Engine::Vector3 redWas = ClientPelvis(red)->position();
    const auto moved = [&](PlayerData* record, const Engine::Vector3& was) {
        const Engine::Vector3 now = ClientPelvis(record)->position();
        return std::hypot(now.x - was.x, now.z - was.z) > 0.3f;
    };
    ASSERT_TRUE(StepUntil([&] { return moved(blue, blueWas) && moved(red, redWas); }, 3));
    EXPECT_LT(FromSpawn(ClientPelvis(blue)->position(), 1), 0.6f);
    EXPECT_LT(FromSpawn(ClientPelvis(red)->position(), 2), 0.6f);
    EXPECT_TRUE(StepUntil([&] { return clientResets > 0; }, 20));
}

} // namespace
} // namespace Vorn::Gameplay
