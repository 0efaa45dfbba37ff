// The rooftop's vehicle road: a van on a grouped track beside the arena, spawned by the authority with the
// scene, that leaves once a player is in and the track's first gap has passed and runs outside the floor,
// with warning signs that watch its group.

#include "bots/BotRegistration.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/curves/PathCreator.h"
#include "hero/HeroTypes.h"
#include "match/MatchRegistration.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/arena/NetworkPathFollower.h"
#include "match/arena/PathFollowerTrack.h"
#include "match/arena/PathFollowerTrackGroup.h"
#include "match/modes/ModeTypes.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netcode/NetworkTime.h"
#include "netplay/NetplayTypes.h"
#include "presentation/PresentationRegistration.h"
#include "presentation/effects/EffectTypes.h"
#include "presentation/effects/VehicleDangerSignBlinker.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

class VehicleContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterModeTestTypes();
        RegisterBotTypes();
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
    }
    void TearDown() override {
        server.Shutdown();
        Netcode::NetworkTime::SetLocalClock({});
    }
    void Step() {
        clock += 0.05;
        Engine::Application::Step(0.05f);
    }

    Engine::Testing::EngineScope engine;
    Netcode::NetworkServer server;
    double clock = 10.0;
};

TEST_F(VehicleContentTest, TheRooftopsVanRunsBesideTheArenaAndSetsOffItsSigns) {
    Engine::SceneFiles::AddScene("Rooftop", "assets/Scenes/Rooftop.json");
    Engine::SceneManager::LoadScene("Rooftop");
    Step();
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "Rooftop");
    // A server started in the arena spawns its scene objects.
    ASSERT_TRUE(server.Listen(0));

    // The van among the roof's followers: the helicopter flies a route of its own.
    NetworkPathFollower* van = nullptr;
    for (NetworkPathFollower* follower : NetworkPathFollower::Spawned) {
        van = follower->gameObject()->name() == "Van" ? follower : van;
    }
    ASSERT_NE(van, nullptr);
    EXPECT_TRUE(van->isServer());
    ASSERT_EQ(van->Paths().size(), 1u);
    PathFollowerTrack* track = van->Paths()[0].Get();
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->Path(), nullptr);
    EXPECT_NEAR(track->Path()->length(), 52.0f, 0.01f);
    PathFollowerTrackGroup* group = track->group.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->limitActiveFollowers);
    EXPECT_EQ(group->maxActiveFollowers, 1);
    const auto signs = Engine::FindObjectsOfType<VehicleDangerSignBlinker>();
    ASSERT_EQ(signs.size(), 2u);
    for (const VehicleDangerSignBlinker* sign : signs) {
        ASSERT_EQ(sign->targetGroups.size(), 1u);
        EXPECT_EQ(sign->targetGroups[0].Get(), group);
        EXPECT_EQ(sign->renderers.size(), 1u);
        EXPECT_EQ(sign->Alpha(), 0.0f);
    }

    // Nobody in the match: nothing leaves.
    for (int i = 0; i < 400; ++i) {
        Step();
    }
    EXPECT_FALSE(van->IsFollowing());

    Engine::GameObject* record = Engine::GameObject::Create("player");
    record->AddComponent<Netcode::NetworkIdentity>();
    record->AddComponent<PlayerBackendData>();
    record->AddComponent<PlayerData>();
    bool left = false;
    for (int i = 0; i < 400 && !left; ++i) {
        Step();
        left = van->IsFollowing();
    }
    ASSERT_TRUE(left);
    for (int i = 0; i < 20; ++i) {
        Step();
        // Off the 36 m floor, clear of the heroes.
        EXPECT_GT(std::fabs(van->followers.at(0).transform->position().x), 18.0f);
    }
}

} // namespace
} // namespace Vorn::Gameplay
