// The match's designer files: the gameplay settings, the brawl mode's templates, the character templates
// and the "Rooftop" arena load through the registered types and hold what a match needs.

#include "bots/markup/MarkupRegistration.h"
#include "engine/assets/DesignerFiles.h"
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
#include "match/modes/tests/ModeTestWorld.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"
#include "presentation/FinalResultUI.h"
#include "presentation/PresentationRegistration.h"
#include "presentation/effects/EffectTypes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Loads the shipped settings, scenes, catalog and character templates and checks that they fit
// together. Some tests read the JSON files directly to learn what is listed, then resolve the same
// names through the engine's loaders, so a name that leads nowhere fails here and not in a match.
// Others load whole arena scenes and inspect the live objects. SetUp registers the types first,
// since the files refer to them by name.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every type the settings and the arenas name, the modes' managers and the client's effects among
        // them.
        Testing::RegisterModeTestTypes();
    }
    const GameplaySettings* Settings() {
        return Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
    }

    // Being a member, it is built before SetUp and destroyed after TearDown, so the engine is up
    // while types are registered and assets are loaded.
    Engine::Testing::EngineScope engine;
};

// Touching edges count as inside: an inner box from -5 to 5 on an axis fits an outer one from -5
// to 10. All three axes must pass.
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
    ASSERT_TRUE(settings->gameplayPrefab);
    EXPECT_NE(settings->gameplayPrefab->GetComponent<GameplayManager>(), nullptr);

    const GameModeSettings* brawl = settings->GetMode("brawl");
    ASSERT_NE(brawl, nullptr);
    EXPECT_EQ(brawl->MaxPossiblePlayers(), 6);
    for (const GameMode& mode : settings->allModes) {
        SCOPED_TRACE(mode.m_Settings.Id());
        ASSERT_TRUE(mode.modeManagerPrefab);
        EXPECT_NE(mode.modeManagerPrefab->GetComponent<ModeManagerBase>(), nullptr);
        // The manager and its events component have to sit on the same template object, since both
        // are looked up there.
        EXPECT_NE(mode.modeManagerPrefab->GetComponent<ModeEventsBase>(), nullptr);
        ASSERT_TRUE(mode.playerDataPrefab);
        ASSERT_TRUE(mode.aiDataPrefab);
        EXPECT_NE(mode.playerDataPrefab->GetComponent<PlayerData>(), nullptr);
        EXPECT_NE(mode.aiDataPrefab->GetComponent<PlayerData>(), nullptr);
        // Humans and bots need separate record templates; pointing both fields at one template
        // would pass the checks above.
        EXPECT_NE(mode.playerDataPrefab.Get(), mode.aiDataPrefab.Get());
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
                // A single bounds box has to hold the whole walkable box. Ground that spans two
                // adjoining bounds fails, even if together they cover it.
                covered = covered || Inside(walkable, bounds);
            }
            EXPECT_TRUE(covered);
        }
    }
}

/// The gameplay settings path named by a scene file's SceneData, or empty when the scene has none.
std::string SettingsOfScene(const nlohmann::json& objects) {
    // Depth first: an object's own components are looked at before its children, and the first
    // SceneData found wins. A missing list reads as empty, which ends the recursion.
    for (const auto& object : objects) {
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            const std::string type = component.value("type", "");
            // Scene files may name the type in full or by its short name.
            if (type == "Vorn.Gameplay.SceneData" || type == "SceneData") {
                // at() throws when a field is missing, so a SceneData without settings fails the
                // test instead of passing for a scene that has none.
                return component.at("fields").at("gameplaySettings").at("asset").get<std::string>();
            }
        }
        if (const std::string found = SettingsOfScene(object.value("children", nlohmann::json::array()));
            !found.empty()) {
            return found;
        }
    }
    return {};
}

TEST_F(ContentTest, EveryArenaSceneIsListedWithBoundsAModeAndTheArenaGravity) {
    // Relative to the working directory, as are the other asset paths here, so the tests must run
    // from the folder that holds assets.
    std::ifstream buildFile("assets/Scenes/build.json");
    ASSERT_TRUE(buildFile.good());
    std::set<std::string> built;
    const nlohmann::json buildList = nlohmann::json::parse(buildFile);
    for (const auto& name : buildList.at("scenes")) {
        built.insert(name.get<std::string>());
    }
    int arenas = 0;
    for (const auto& entry : std::filesystem::directory_iterator("assets/Scenes")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || name == "build") {
            continue;
        }
        SCOPED_TRACE(name);
        std::ifstream file(entry.path());
        const std::string path = SettingsOfScene(nlohmann::json::parse(file).at("objects"));
        // Whatever a server or a phone can load as its match arena must be able to host one.
        if (path.empty()) {
            // A scene without SceneData may lie in the folder, as long as the build list does not
            // name it.
            EXPECT_FALSE(built.contains(name)) << "a built scene without SceneData";
            continue;
        }
        ++arenas;
        // Uses the settings the scene itself names, which need not be the ones Settings() loads.
        const auto* settings = Engine::Resources::Load<GameplaySettings>(path);
        ASSERT_NE(settings, nullptr) << path;
        const SceneSettings* arena = settings->GetScene(name);
        ASSERT_NE(arena, nullptr) << "not listed in " << path;
        EXPECT_FALSE(arena->bounds.empty());
        EXPECT_FALSE(arena->walkable.empty());
        EXPECT_EQ(arena->gravity, Engine::Vector3(0.0f, -21.0f, 0.0f));
        bool playable = false;
        for (const std::string& mode : arena->supportedModes) {
            // One known mode is enough to host a match here; the test of the default settings is
            // stricter and wants each listed mode to exist.
            playable = playable || settings->GetMode(mode) != nullptr;
        }
        EXPECT_TRUE(playable);
    }
    // The loop walks files, so a built name without a file is not visited. With five names built
    // and only four arena files, the count is 4 and this fails.
    EXPECT_GE(arenas, static_cast<int>(built.size()));
}

TEST_F(ContentTest, TemplatesLoadByPlainItemIdsOnly) {
    struct Case {
        const char* id;
        bool found;
        bool warned;
    };
    // An unknown or empty id simply finds nothing. An id with a path or an extension in it is
    // refused with a warning, even h_alien/../h_alien, which as a path would lead back to an
    // existing template.
    const std::vector<Case> cases{
        {"h_alien", true, false},
        {"h_nobody", false, false},
        {"", false, false},
        {"../Characters/h_alien", false, true},
        {"h_alien/../h_alien", false, true},
        {"..\\h_alien", false, true},
        {"h_alien.json", false, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.id);
        Engine::Testing::LogCapture log;
        EXPECT_EQ(Prefabs::GetCharacter<Character::Hero>(row.id) != nullptr, row.found);
        // Exactly one warning for a refused id and none for an id that is merely unknown, which
        // keeps the two failures apart.
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), row.warned ? 1u : 0u);
    }
}

TEST_F(ContentTest, ModeSettingsReadEveryKindOfFieldAndCountFromTheTeamFields) {
    // The text sets fields of many kinds, such as enums by name, a flag set as a list of names,
    // nested objects and a list of ranges, and leaves others out to show that defaults survive.
    const char* text = R"({"asset": "Vorn.Gameplay.GameplaySettings", "fields": {"allModes": [{"m_Settings": {
        "mode": "Crown", "modeName": {"key": "crown_name"}, "minRequiredPlayers": 9, "maxPossiblePlayers": 9,
        "targetWinRates": [{"trophies": 500, "value": {"min": 0.5, "max": 0.8}}],
        "showNotifications": ["CrownTaken", "PlayerKilled"], "hudScoreStyle": "Slider",
        "TargetScoreCountdown": 8, "slowMoDie": {"decayEasing": "Linear", "enabled": false}}}]}})";
    // ReadAssetFile hands back an object that this test has to destroy itself, as it does at the
    // end.
    auto* read = dynamic_cast<GameplaySettings*>(Engine::Detail::ReadAssetFile("Modes.json", text));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->allModes.size(), 1u);
    const GameModeSettings& crown = read->allModes[0].Settings();
    // The id is the lower-case form of the mode's name, which is also how arenas list their modes.
    EXPECT_EQ(crown.Id(), "crown");
    EXPECT_EQ(crown.modeName.key, "crown_name");
    // The stored counts are carried; the counts in use come from two teams of one to three.
    EXPECT_EQ(crown.minRequiredPlayers, 9);
    EXPECT_EQ(crown.maxPossiblePlayers, 9);
    EXPECT_EQ(crown.MinRequiredPlayers(), 2);
    EXPECT_EQ(crown.MaxPossiblePlayers(), 6);
    ASSERT_EQ(crown.targetWinRates.size(), 1u);
    EXPECT_EQ(crown.targetWinRates[0].trophies, 500);
    EXPECT_EQ(crown.targetWinRates[0].value, Lumio::Shared::Models::MinMaxFloat(0.5f, 0.8f));
    EXPECT_EQ(crown.targetDifficultyCoefficients.size(), 1u); // left at its default entry
    // The names in the list are combined bit by bit: 8 | 4 gives 12.
    EXPECT_EQ(static_cast<int>(crown.showNotifications), 8 | 4);
    EXPECT_EQ(crown.hudScoreStyle, HUDScoreStyle::Slider);
    EXPECT_EQ(crown.TargetScoreCountdown, 8.0f);
    EXPECT_EQ(crown.slowMoDie.decayEasing, Engine::Ease::Linear);
    EXPECT_FALSE(crown.slowMoDie.enabled);
    // slowMoDie gives only two of its fields, so the others keep their defaults, and a sibling
    // object the text leaves out is untouched.
    EXPECT_EQ(crown.slowMoDie.attackEasing, Engine::Ease::OutCubic);
    EXPECT_TRUE(crown.slowMoKillLocalPlayer.enabled);
    Engine::Object::DestroyImmediate(read);
}

TEST_F(ContentTest, EveryCatalogHeroHasItsCharacterTemplate) {
    std::ifstream file("assets/backend/catalog.json");
    ASSERT_TRUE(file.good());
    const auto catalog = nlohmann::json::parse(file);
    int heroes = 0;
    for (const auto& item : catalog) {
        // The default makes an item without a class count as no hero instead of throwing.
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
    // The exact count keeps the loop from passing on a catalog without heroes. It has to change
    // whenever a hero is added or removed.
    EXPECT_EQ(heroes, 19);
}

TEST_F(ContentTest, EveryArenaSceneHasThreeSpawnPointsPerTeam) {
    // The names are written out by hand, so a new arena is covered by this test only once it is
    // added here.
    for (const std::string arena : {"Rooftop", "ConcretePark", "TurbinePlant", "SpaceStation"}) {
        SCOPED_TRACE(arena);
        Engine::SceneFiles::AddScene(arena, "assets/Scenes/" + arena + ".json");
        Engine::SceneManager::LoadScene(arena);
        Engine::Application::Step(0.02f);
        // Stops here if the load did not take effect, since the searches below would then look at
        // the previous arena.
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), arena);

        SceneData* scene = SceneData::Inst();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->Id(), arena);
        EXPECT_NE(scene->Settings(), nullptr);

        std::map<int, int> perTeam;
        for (const auto* point : Engine::FindObjectsOfType<Networking::NetworkSpawnPoint>()) {
            // A point counts once for each team id it lists: one that lists 0 and 1 adds to both.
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
    // The order matters as well as the content, so inserting a scene ahead of these two breaks the
    // test.
    EXPECT_EQ(scenes[0], "Rooftop");
    EXPECT_EQ(scenes[1], "ConcretePark");
    std::set<std::string> playable;
    for (const auto& name : scenes) {
        const SceneSettings* scene = Settings()->GetScene(name.get<std::string>());
        ASSERT_NE(scene, nullptr) << name;
        // Collects the modes of all built scenes together, so a mode needs just one of them to
        // play it.
        playable.insert(scene->supportedModes.begin(), scene->supportedModes.end());
    }
    // A server allocated without a mode draws one of these at random: each needs an arena it can load.
    for (const GameMode& mode : Settings()->allModes) {
        EXPECT_TRUE(playable.contains(mode.m_Settings.Id())) << mode.m_Settings.Id();
    }
}

TEST_F(ContentTest, AnAuthorityStartingInRooftopGetsOneMatchHostThatOutlivesTheArena) {
    Netcode::NetworkServer server;
    // The server listens before the arena loads, so the scene starts up on an authority, which is
    // what makes it create the match host.
    ASSERT_TRUE(server.Listen(0));
    Engine::SceneFiles::AddScene("Rooftop", "assets/Scenes/Rooftop.json");
    Engine::SceneManager::LoadScene("Rooftop");
    Engine::Application::Step(0.02f);
    Engine::Application::Step(0.02f);

    ASSERT_TRUE(GameplayManager::HasInstanceCheck());
    GameplayManager* host = GameplayManager::Inst();
    EXPECT_TRUE(host->isServer());
    EXPECT_NE(host->GetComponent<GameplayOptions>(), nullptr);
    // Physics gravity is global; this shows that the arena's value has been put in force and not
    // merely stored.
    EXPECT_EQ(Engine::Physics::gravity(), Engine::Vector3(0.0f, -21.0f, 0.0f));

    // The arena again: the host stays, and the arena's own copy is not made.
    Engine::SceneManager::LoadScene("Rooftop");
    Engine::Application::Step(0.02f);
    Engine::Application::Step(0.02f);
    // The same pointer shows that the host survived the load, and the count of one shows that the
    // second load left no other host beside it.
    EXPECT_EQ(GameplayManager::Inst(), host);
    EXPECT_EQ(Engine::FindObjectsOfType<GameplayManager>().size(), 1u);
    server.Shutdown();
}

} // namespace
} // namespace Vorn::Gameplay
