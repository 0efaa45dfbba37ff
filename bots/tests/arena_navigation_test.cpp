// The arenas as bots find them: each bakes its nav mesh when it loads, and every spawn point stands on
// the mesh with a complete path to every other one, so a bot can plan from wherever it starts.

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBakeSettings.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netplay/NetworkSpawnPoint.h"
#include "ui/UITypes.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class ArenaNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterModeTestTypes();
        // The practice room holds its exit button.
        UI::RegisterUITypes();
    }
    Engine::Testing::EngineScope engine;
};

TEST_F(ArenaNavigationTest, EveryArenaBakesAMeshThatJoinsAllItsSpawnPoints) {
    std::vector<std::string> arenas;
    for (const auto& entry : std::filesystem::directory_iterator("assets/Scenes")) {
        if (entry.path().extension() == ".json" && entry.path().stem() != "build") {
            arenas.push_back(entry.path().stem().string());
        }
    }
    ASSERT_GE(arenas.size(), 8u);
    for (const std::string& arena : arenas) {
        SCOPED_TRACE(arena);
        Engine::SceneFiles::AddScene(arena, "assets/Scenes/" + arena + ".json");
        Engine::SceneManager::LoadScene(arena);
        Engine::Application::Step(0.02f);
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), arena);
        EXPECT_EQ(Engine::FindObjectsOfType<Engine::NavMeshBakeSettings>().size(), 1u);
        ASSERT_TRUE(Engine::NavMesh::HasMesh());

        std::vector<Engine::Vector3> points;
        for (const auto* point : Engine::FindObjectsOfType<Networking::NetworkSpawnPoint>()) {
            points.push_back(point->transform()->position());
        }
        ASSERT_FALSE(points.empty());
        for (const Engine::Vector3& from : points) {
            Engine::NavMeshHit hit;
            EXPECT_TRUE(Engine::NavMesh::SamplePosition(from, hit, 1.0f, Engine::NavMesh::AllAreas));
            for (const Engine::Vector3& to : points) {
                Engine::NavMeshPath path;
                EXPECT_TRUE(Engine::NavMesh::CalculatePath(from, to, Engine::NavMesh::AllAreas, path));
                EXPECT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete)
                    << "(" << from.x << ", " << from.z << ") to (" << to.x << ", " << to.z << ")";
            }
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay
