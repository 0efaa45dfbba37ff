// The arena's settings service: exact arena lookup, the allowed modes in the arena's order, the running
// mode, the authority start that makes one host and sets the gravity once, and the arenas that cannot
// host a match.

#include "HostWorld.h"
#include "engine/core/Find.h"
#include "engine/core/Testing.h"
#include "engine/physics/Physics.h"
#include "netplay/MatchHandoffSeams.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class SceneDataTest : public Testing::HostWorld {
protected:
    SceneSettings& Arena() { return settings->allScenes[0]; }
    /// A fresh arena object in place of the world's, reading the same settings.
    SceneData* FreshArena() {
        Engine::Object::DestroyImmediate(sceneData->gameObject());
        sceneData = Engine::GameObject::Create("scene")->AddComponent<SceneData>();
        sceneData->gameplaySettings = settings;
        return sceneData;
    }
    static std::vector<std::string> Ids(const std::vector<const GameMode*>& modes) {
        std::vector<std::string> ids;
        for (const GameMode* mode : modes) {
            ids.push_back(mode->m_Settings.Id());
        }
        return ids;
    }
    void AddMode(GameplayMode mode) {
        GameMode entry;
        entry.m_Settings.mode = mode;
        entry.modeManagerPrefab = managerTemplate;
        entry.playerDataPrefab = humanTemplate;
        entry.aiDataPrefab = botTemplate;
        settings->allModes.push_back(entry);
    }
};

TEST_F(SceneDataTest, AnArenaIsFoundOnlyByItsExactNameAndAMissIsLookedUpAgain) {
    const std::string id = sceneData->Id();
    std::string lower = id;
    std::string upper = id;
    std::transform(id.begin(), id.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::transform(id.begin(), id.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    ASSERT_NE(lower, upper);
    Arena().id = "Harbor";
    struct Case {
        const char* name;
        std::string id;
        bool found;
    };
    const std::vector<Case> cases{
        {"exact", "Harbor", true},
        {"lower case", "harbor", false},
        {"upper case", "HARBOR", false},
        {"trailing space", "Harbor ", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(settings->GetScene(row.id) != nullptr, row.found);
    }

    // Unlisted for now; listing it later is seen at the next read.
    EXPECT_EQ(sceneData->Settings(), nullptr);
    Arena().id = id;
    ASSERT_NE(sceneData->Settings(), nullptr);
    EXPECT_EQ(sceneData->Settings()->id, id);
    // A found record is kept; one removed from the list is not read through a stale place.
    settings->allScenes.clear();
    EXPECT_EQ(sceneData->Settings(), nullptr);
}

TEST_F(SceneDataTest, AllowedModesFollowTheArenaOrderAndAreBuiltAtTheFirstNonEmptyRead) {
    AddMode(GameplayMode::Crown); // after the world's brawl
    struct Case {
        const char* name;
        std::vector<std::string> supported;
        std::vector<std::string> allowed;
        std::string first; // empty: none
    };
    const std::vector<Case> cases{
        {"the arena's order, not the settings'", {"crown", "brawl"}, {"crown", "brawl"}, "crown"},
        {"an id listed twice adds its mode twice", {"brawl", "brawl"}, {"brawl", "brawl"}, "brawl"},
        {"unknown ids add nothing", {"race", "crown"}, {"crown"}, "crown"},
        {"nothing allowed", {"race"}, {}, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        FreshArena();
        Arena().supportedModes = row.supported;
        Arena().onStartPickMode = PickMethod::First;
        EXPECT_EQ(Ids(sceneData->AllAllowedModes()), row.allowed);
        const GameMode* start = sceneData->GetStartMode();
        EXPECT_EQ(start != nullptr ? start->m_Settings.Id() : std::string(), row.first);
    }

    // Empty, so built again; once built it stays.
    Arena().supportedModes = {"brawl"};
    EXPECT_EQ(Ids(sceneData->AllAllowedModes()), std::vector<std::string>{"brawl"});
    Arena().supportedModes = {"crown"};
    EXPECT_EQ(Ids(sceneData->AllAllowedModes()), std::vector<std::string>{"brawl"});
}

TEST_F(SceneDataTest, TheModeIsNoneUntilAManagerRunsAndFollowsIt) {
    AddMode(GameplayMode::Crown);
    ASSERT_NE(Host(), nullptr);
    if (ModeManagerBase* running = ModeManagerBase::Inst()) {
        Engine::Object::DestroyImmediate(running->gameObject());
    }
    EXPECT_EQ(sceneData->Mode(), nullptr);

    auto* manager = Spawn<ModeManagerBase>(managerTemplate);
    ASSERT_EQ(ModeManagerBase::Inst(), manager);
    ASSERT_NE(sceneData->Mode(), nullptr);
    EXPECT_EQ(sceneData->Mode(), &settings->allModes[0]);
    EXPECT_EQ(&manager->Settings(), &settings->allModes[0].m_Settings);

    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(sceneData->Mode(), nullptr);
}

TEST_F(SceneDataTest, ALaterArenaKeepsTheFirstArenasGravityAndHost) {
    Arena().gravity = {0.0f, -5.0f, 0.0f};
    GameplayManager* host = Host();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(Engine::Physics::gravity(), Engine::Vector3(0.0f, -5.0f, 0.0f));

    // The next arena of a server that switches scenes, with gravity of its own.
    Arena().gravity = {0.0f, -30.0f, 0.0f};
    FreshArena();
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    EXPECT_EQ(Engine::Physics::gravity(), Engine::Vector3(0.0f, -5.0f, 0.0f));
    EXPECT_EQ(Engine::FindObjectsOfType<GameplayManager>(), std::vector<GameplayManager*>{host});
    EXPECT_EQ(sceneData->EnsureHost(), host);
}

TEST_F(SceneDataTest, AnArenaThatCannotHostAMatchSaysSoOnceAndMakesNoHost) {
    struct Case {
        const char* name;
        std::string arenaId; // empty: the scene's own
        std::vector<std::string> supported;
        const char* says; // empty: hosts
    };
    const std::vector<Case> cases{
        {"unlisted", "Elsewhere", {"brawl"}, "is not listed in the gameplay settings"},
        {"no known mode", "", {"race"}, "allows no game mode"},
        {"no mode at all", "", {}, "allows no game mode"},
        {"listed with a mode", "", {"brawl"}, ""},
    };
    const std::string id = sceneData->Id();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Arena().id = row.arenaId.empty() ? id : row.arenaId;
        Arena().supportedModes = row.supported;
        FreshArena();
        Engine::Testing::LogCapture log;
        for (int i = 0; i < 5; ++i) {
            Step();
        }
        // The local-host path asks too, and hears the same answer without a second error.
        const bool hosts = Networking::ILocalMatchArenas::Get().StartMatchHost();
        EXPECT_EQ(hosts, std::string(row.says).empty());
        EXPECT_EQ(GameplayManager::HasInstanceCheck(), hosts);
        const auto errors = log.Messages(Engine::LogType::Error);
        if (hosts) {
            EXPECT_TRUE(errors.empty());
            continue;
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("'" + id + "'"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(row.says), std::string::npos) << errors[0];
    }
}

} // namespace
} // namespace Vorn::Gameplay
