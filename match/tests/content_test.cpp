// The match's designer files: the gameplay settings, the brawl mode's templates, the character templates
// and the "Rooftop" arena load through the registered types and hold what a match needs.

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
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hero/Hero.h"
#include "hero/HeroTypes.h"
#include "hero/StatusHandler.h"
#include "match/GameplayManager.h"
#include "match/GameplayOptions.h"
#include "match/GameplaySettings.h"
#include "match/MatchBackendManager.h"
#include "match/MatchRegistration.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Prefabs.h"
#include "match/SceneData.h"
#include "match/modes/ModeTypes.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"
#include "presentation/FinalResultUI.h"
#include "presentation/PresentationRegistration.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineTypes();
        Netcode::RegisterNetcodeTypes();
        Networking::RegisterNetplayTypes();
        Character::RegisterHeroTypes();
        RegisterMatchTypes();
        RegisterModeTypes();
        RegisterBotTypes();
        // The settings list the race's manager template, whose types the race registers.
        // The arena holds the result screen's receiver too.
        RegisterPresentationTypes();
        Engine::Resources::SetRoot("assets/Resources");
    }
    const GameplaySettings* Settings() {
        return Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
    }

    Engine::Testing::EngineScope engine;
};

bool Inside(const Engine::Bounds& inner, const Engine::Bounds& outer) {
    const auto a = inner.min();
    const auto b = inner.max();
    const auto lo = outer.min();
    const auto hi = outer.max();
    return a.x >= lo.x && a.y >= lo.y && a.z >= lo.z && b.x <= hi.x && b.y <= hi.y && b.z <= hi.z;
}

TEST_F(ContentTest, BrawlModeTemplatesResolve) {
    const GameplaySettings* settings = Settings();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->gameplayManager);
    EXPECT_NE(settings->gameplayManager->GetComponent<GameplayManager>(), nullptr);

    const GameModeSettings* brawl = settings->GetMode("brawl");
    ASSERT_NE(brawl, nullptr);
    EXPECT_EQ(brawl->MaxPossiblePlayers(), 6);
    for (const GameMode& mode : settings->allModes) {
        SCOPED_TRACE(mode.m_Settings.Id());
        ASSERT_TRUE(mode.modeManager);
        EXPECT_NE(mode.modeManager->GetComponent<ModeManagerBase>(), nullptr);
        EXPECT_NE(mode.modeManager->GetComponent<ModeEventsBase>(), nullptr);
        ASSERT_TRUE(mode.humanPlayer);
        ASSERT_TRUE(mode.aiPlayer);
        EXPECT_NE(mode.humanPlayer->GetComponent<PlayerData>(), nullptr);
        EXPECT_NE(mode.aiPlayer->GetComponent<PlayerData>(), nullptr);
        EXPECT_NE(mode.humanPlayer.Get(), mode.aiPlayer.Get());
    }
}

TEST_F(ContentTest, EveryArenaPlaysKnownModesInsideItsBounds) {
    const GameplaySettings* settings = Settings();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->GetScene("Rooftop"), nullptr);
    for (const SceneSettings& arena : settings->allScenes) {
        SCOPED_TRACE(arena.id);
        EXPECT_FALSE(arena.supportedModes.empty());
        for (const std::string& mode : arena.supportedModes) {
            EXPECT_NE(settings->GetMode(mode), nullptr) << mode;
        }
        // An empty bounds list removes every hero; walkable ground outside the bounds kills on arrival.
        ASSERT_FALSE(arena.bounds.empty());
        ASSERT_FALSE(arena.walkable.empty());
        for (const Engine::Bounds& walkable : arena.walkable) {
            bool covered = false;
            for (const Engine::Bounds& bounds : arena.bounds) {
                covered = covered || Inside(walkable, bounds);
            }
            EXPECT_TRUE(covered);
        }
    }
}

TEST_F(ContentTest, EveryCatalogHeroHasItsCharacterTemplate) {
    std::ifstream file("assets/backend/catalog.json");
    ASSERT_TRUE(file.good());
    const auto catalog = nlohmann::json::parse(file);
    int heroes = 0;
    for (const auto& item : catalog) {
        if (item.value("itemClass", "") != "hero") {
            continue;
        }
        const std::string id = item.at("id").get<std::string>();
        SCOPED_TRACE(id);
        ++heroes;
        auto* hero = Prefabs::GetCharacter<Character::Hero>(id);
        ASSERT_NE(hero, nullptr);
        EXPECT_NE(hero->GetComponent<Networking::NetworkCharacter>(), nullptr);
        EXPECT_NE(hero->GetComponent<Character::StatusHandler>(), nullptr);
        EXPECT_NE(hero->transform()->Find("bones"), nullptr);
    }
    EXPECT_EQ(heroes, 19);
}

TEST_F(ContentTest, EveryArenaSceneHasThreeSpawnPointsPerTeam) {
    for (const std::string arena : {"Rooftop", "ConcretePark"}) {
        SCOPED_TRACE(arena);
        Engine::SceneFiles::AddScene(arena, "assets/Scenes/" + arena + ".json");
        Engine::SceneManager::LoadScene(arena);
        Engine::Application::Step(0.02f);
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), arena);

        SceneData* scene = SceneData::Inst();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->Id(), arena);
        EXPECT_NE(scene->Settings(), nullptr);

        std::map<int, int> perTeam;
        for (const auto* point : Engine::FindObjectsOfType<Networking::NetworkSpawnPoint>()) {
            for (int team : point->applicableIds) {
                ++perTeam[team];
            }
        }
        // Team 0 is the players not yet sorted into teams, before the match starts.
        EXPECT_EQ(perTeam, (std::map<int, int>{{0, 3}, {1, 3}, {2, 3}}));
        EXPECT_NE(Engine::FindObjectOfType<Engine::Camera>(), nullptr);
        EXPECT_NE(Engine::FindObjectOfType<MatchBackendManager>(), nullptr);
        EXPECT_NE(Engine::FindObjectOfType<FinalResultUI>(), nullptr);
    }
}

TEST_F(ContentTest, TheBuildListStartsWithRooftopThenConcreteParkAndPlaysEveryMode) {
    std::ifstream file("assets/Scenes/build.json");
    ASSERT_TRUE(file.good());
    const auto build = nlohmann::json::parse(file);
    const auto& scenes = build.at("scenes");
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], "Rooftop");
    EXPECT_EQ(scenes[1], "ConcretePark");
    std::set<std::string> playable;
    for (const auto& name : scenes) {
        const SceneSettings* scene = Settings()->GetScene(name.get<std::string>());
        ASSERT_NE(scene, nullptr) << name;
        playable.insert(scene->supportedModes.begin(), scene->supportedModes.end());
    }
    // A server allocated without a mode draws one of these at random: each needs an arena it can load.
    for (const GameMode& mode : Settings()->allModes) {
        EXPECT_TRUE(playable.contains(mode.m_Settings.Id())) << mode.m_Settings.Id();
    }
}

TEST_F(ContentTest, AnAuthorityStartingInRooftopGetsOneMatchHostThatOutlivesTheArena) {
    Netcode::NetworkServer server;
    ASSERT_TRUE(server.Listen(0));
    Engine::SceneFiles::AddScene("Rooftop", "assets/Scenes/Rooftop.json");
    Engine::SceneManager::LoadScene("Rooftop");
    Engine::Application::Step(0.02f);
    Engine::Application::Step(0.02f);

    ASSERT_TRUE(GameplayManager::HasInstanceCheck());
    GameplayManager* host = GameplayManager::Inst();
    EXPECT_TRUE(host->isServer());
    EXPECT_NE(host->GetComponent<GameplayOptions>(), nullptr);
    EXPECT_EQ(Engine::Physics::gravity(), Engine::Vector3(0.0f, -21.0f, 0.0f));

    // The arena again: the host stays, and the arena's own copy is not made.
    Engine::SceneManager::LoadScene("Rooftop");
    Engine::Application::Step(0.02f);
    Engine::Application::Step(0.02f);
    EXPECT_EQ(GameplayManager::Inst(), host);
    EXPECT_EQ(Engine::FindObjectsOfType<GameplayManager>().size(), 1u);
    server.Shutdown();
}

} // namespace
} // namespace Vorn::Gameplay
