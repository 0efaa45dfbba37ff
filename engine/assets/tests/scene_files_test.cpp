// Scenes read from files: the build list, the load order and refused files.
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/tests/DesignerTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::AssetsTests {
namespace {

using ::testing::ElementsAre;

class SceneFilesTest : public ::testing::Test {
protected:
    SceneFilesTest() {
        RegisterEngineTypes();
        RegisterTestTypes();
        Resources::SetRoot("engine/assets/tests/data/Resources");
        EXPECT_TRUE(SceneFiles::AddBuildList("engine/assets/tests/data/Scenes"));
    }
    ~SceneFilesTest() override { Resources::SetRoot("assets/Resources"); }

    Testing::LogCapture log;
    Testing::EngineScope engine;
};

TEST_F(SceneFilesTest, TheBuildListNamesTheFiles) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_EQ(SceneManager::GetBuildSceneName(1), "TestArena");
    EXPECT_TRUE(SceneManager::SceneExists("TestArena"));
    EXPECT_FALSE(SceneManager::SceneExists("Nowhere"));
}

void LogLoaded(Scene scene, LoadSceneMode) {
    Debug::Log("loaded " + scene.name());
}

TEST_F(SceneFilesTest, LoadingReplacesTheSceneInTheEnginesOrder) {
    SceneManager::LoadScene("Lobby");
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
    Application::Step(0.02f);
    // The event is the engine's, not the test's: the listener goes with the test.
    const auto listener = Action<Scene, LoadSceneMode>::Bind<&LogLoaded>();
    SceneManager::sceneLoaded().Add(listener);
    struct Unsubscribe {
        Action<Scene, LoadSceneMode> listener;
        ~Unsubscribe() { SceneManager::sceneLoaded().Remove(listener); }
    } unsubscribe{listener};
    log.Clear();

    SceneManager::LoadScene("TestArena");
    // The lobby goes with its hooks; the arena's objects wake before sceneLoaded, the early probe first.
    EXPECT_THAT(log.Messages(LogType::Log),
                ElementsAre("Desk destroy", "Marker awake early", "Marker enable", "Floor awake floor",
                            "Floor enable", "Spawner awake spawner", "Spawner enable", "loaded TestArena"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestArena");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    log.Clear();
    Application::Step(0.02f);
    EXPECT_THAT(log.Messages(LogType::Log), ElementsAre("Marker start", "Floor start", "Spawner start"));
}

TEST_F(SceneFilesTest, LoadsByBuildIndex) {
    SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(SceneFilesTest, UnknownAndMalformedScenesLoadNothing) {
    SceneManager::LoadScene("Lobby");
    log.Clear();
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    log.Clear();
    SceneManager::LoadScene("Broken");
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("engine/assets/tests/data/Scenes/Broken.json: Half Tests.Probe: field 'label': "
                            "expected a text"));
    EXPECT_TRUE(log.Messages(LogType::Log).empty()); // the lobby's desk was not destroyed
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 1u);
}

} // namespace
} // namespace Engine::AssetsTests
