// The bot markup of the brawl arena and the practice room as they load: walk points of both kinds, a
// jump across the gap, a moving hazard bots step away from, the yoyo crossing wired together, and the
// ledge beyond the gap joined to every spawn point.

#include "bots/AI_VelocityVolumeTrigger.h"
#include "bots/WalkPoint.h"
#include "bots/markup/AI_ActionTrigger.h"
#include "bots/markup/AI_TriggerYoyoInRange.h"
#include "bots/markup/PlatformOffMeshLink.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "match/arena/YoyoMoveRigidbody.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netplay/NetworkSpawnPoint.h"
#include "ui/UITypes.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay {
namespace {

// True when the list holds at least one drop of this action that is not a terminating one. A
// terminating drop is passed over even if its action matches, so a list whose sole Jump drop has
// terminate set gives false, as does an empty list.
bool Draws(const AI_ActionTrigger::AI_RandomActionDrop& drops, AI_ActionState action) {
    for (const auto& drop : drops.drops) {
        if (drop.action == action && !drop.terminate) {
            return true;
        }
    }
    return false;
}

// The walk points are static and outlive a single test, so they are emptied on both sides of it.
// The engine member is built before SetUp and destroyed after TearDown, so both resets run while
// the engine exists.
class ArenaMarkupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterModeTestTypes();
        UI::RegisterUITypes();
        WalkPoint::Reset();
    }
    void TearDown() override { WalkPoint::Reset(); }
    Engine::Testing::EngineScope engine;
};

TEST_F(ArenaMarkupTest, BothRoomsCarryTheBotsMarkup) {
    // Each literal becomes a std::string, which the path concatenation below relies on.
    for (const std::string arena : {"BrawlArena", "PracticeRoom"}) {
        SCOPED_TRACE(arena);
        Engine::SceneFiles::AddScene(arena, "assets/Scenes/" + arena + ".json");
        Engine::SceneManager::LoadScene(arena);
        Engine::Application::Step(0.02f);
        // A failed ASSERT leaves the whole test, so a room that does not load also ends the run
        // for the room after it.
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), arena);

        EXPECT_GE(WalkPoint::OfType(WalkTargetType::SafeSpot).size(), 3u);
        EXPECT_GE(WalkPoint::OfType(WalkTargetType::KillSpot).size(), 2u);

        int jumps = 0;
        int avoidances = 0;
        for (const AI_ActionTrigger* trigger : Engine::FindObjectsOfType<AI_ActionTrigger>()) {
            // Checked before the cast further down, which reads the same pointer.
            ASSERT_NE(trigger->trigger.Get(), nullptr) << "every trigger found its volume";
            // Draws gives a bool, so this counts triggers and not drops: one trigger with two Jump
            // drops adds 1. The two expected jumps therefore need two triggers.
            jumps += Draws(trigger->onEnterActions, AI_ActionState::Jump);
            if (Draws(trigger->onEnterActions, AI_ActionState::AvoidVelocityVolume)) {
                ++avoidances;
                EXPECT_NE(dynamic_cast<const AI_VelocityVolumeTrigger*>(trigger->trigger.Get()), nullptr)
                    << "the avoidance needs the hazard's velocity volume";
            }
        }
        EXPECT_GE(jumps, 2) << "a jump each way across the gap";
        EXPECT_GE(avoidances, 1);

        const auto links = Engine::FindObjectsOfType<PlatformOffMeshLink>();
        // Exactly one link, asserted because links[0] is read right after.
        ASSERT_EQ(links.size(), 1u);
        EXPECT_NE(links[0]->waitSpot.Get(), nullptr);
        EXPECT_NE(links[0]->Volume.Get(), nullptr);
        EXPECT_NE(links[0]->Link.Get(), nullptr);
        const auto yoyos = Engine::FindObjectsOfType<AI_TriggerYoyoInRange>();
        ASSERT_EQ(yoyos.size(), 1u);
        // The cast also fails for a controller that is set but of another type.
        EXPECT_NE(dynamic_cast<YoyoMoveRigidbody*>(yoyos[0]->controller.Get()), nullptr);
        EXPECT_NE(yoyos[0]->trigger.Get(), nullptr);

        // The ledge's safe spot (the first) is on the mesh with every spawn point.
        ASSERT_TRUE(Engine::NavMesh::HasMesh());
        const auto& safe = WalkPoint::OfType(WalkTargetType::SafeSpot);
        // front() on an empty list is undefined, so the test stops here first.
        ASSERT_FALSE(safe.empty());
        for (const auto* point : Engine::FindObjectsOfType<Networking::NetworkSpawnPoint>()) {
            Engine::NavMeshPath path;
            EXPECT_TRUE(Engine::NavMesh::CalculatePath(point->transform()->position(), safe.front()->position,
                                                       Engine::NavMesh::AllAreas, path));
            // The status is checked besides the return value, so a path that ends short of the
            // ledge does not pass.
            EXPECT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete);
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay
