// The arenas' own props as designed: the rooftop's power-ups as an authority running the brawl keeps
// them and as a client sees them, and the concrete park's puller waiting with its trigger.

#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "match/SceneData.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/KinematicObjectPuller.h"
#include "match/arena/PowerUpGroup.h"
#include "match/arena/PowerUpObject.h"
#include "match/arena/PullInteractableObjects.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/tests/ModeTestWorld.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Loads two arena scenes and checks the props in them against what the designers set up. The
// rooftop test first acts as the authority, starts brawl so that the power-up group fills, and
// then connects client a to compare its copies with the authority's objects. The park test starts
// no mode and looks only at the state the scene loads with. Both tests load the arena and step the
// world once before they search it for objects.
class ArenaPropsContentTest : public Testing::ModeMatchWorld {
protected:
    // Brawl is the one mode a test here starts, so its spawnables are the ones added.
    void RegisterModeSpawnables() override { RegisterBrawlSpawnables(); }
};

TEST_F(ArenaPropsContentTest, TheRooftopKeepsItsPowerUpsOnTheirPositionsForEveryone) {
    LoadArena("Rooftop");
    Step();
    const std::vector<PowerUpGroup*> groups = Engine::FindObjectsOfType<PowerUpGroup>();
    ASSERT_EQ(groups.size(), 1u);
    PowerUpGroup* group = groups.front();
    // No mode runs yet: nothing is made.
    EXPECT_TRUE(group->spawned.empty());

    const GameMode* brawl = Testing::FindMode(*SceneData::Inst()->gameplaySettings, GameplayMode::Brawl);
    ASSERT_NE(brawl, nullptr);
    ASSERT_NE(Spawn<BrawlModeManager>(brawl->modeManagerPrefab.Get()), nullptr);
    // The group fills some time after the manager exists, so the test waits, with a limit of 40.
    ASSERT_TRUE(StepUntil([&] { return !group->spawned.empty(); }, 40));
    // 2 to 4, the maximum exclusive.
    EXPECT_GE(group->spawned.size(), 2u);
    EXPECT_LE(group->spawned.size(), 3u);
    for (const auto& powerUp : group->spawned) {
        ASSERT_TRUE(powerUp);
        EXPECT_TRUE(powerUp->IsActive());
        EXPECT_TRUE(powerUp->volumeTrigger && powerUp->volumeTrigger->enabled());
        // Positions are compared exactly, so a power-up that drifts or settles even slightly off
        // its listed point fails here.
        EXPECT_NE(std::find(group->positions.begin(), group->positions.end(), powerUp->Position()),
                  group->positions.end());
    }

    Connect(a);
    // The client connects after the power-ups were made, so their copies have to reach a late
    // joiner.
    for (const auto& powerUp : group->spawned) {
        PowerUpObject* copy = nullptr;
        ASSERT_TRUE(StepUntil(
            [&] {
                copy = CopyOn<PowerUpObject>(a, powerUp->netId());
                return copy != nullptr && copy != powerUp.Get();
            },
            200));
        // One process: the client's copy is a separate object that follows the authority's state.
        EXPECT_EQ(copy->Position(), powerUp->Position());
    }
}

TEST_F(ArenaPropsContentTest, TheConcreteParkPullerWaitsAtItsStartWithItsJointLoose) {
    LoadArena("ConcretePark");
    Step();
    const std::vector<PullInteractableObjects*> triggers =
        Engine::FindObjectsOfType<PullInteractableObjects>();
    ASSERT_EQ(triggers.size(), 1u);
    // These size checks also guard the front() calls below, which are undefined on an empty
    // vector.
    ASSERT_EQ(triggers.front()->pullers.size(), 1u);
    KinematicObjectPuller* puller = triggers.front()->pullers.front().Get();
    ASSERT_NE(puller, nullptr);
    EXPECT_TRUE(triggers.front()->GetComponent<Engine::Collider>()->isTrigger());
    EXPECT_FALSE(puller->IsPulling);
    EXPECT_EQ(puller->transform()->position(), puller->startPoint);
    ASSERT_NE(puller->FixedJoint(), nullptr);
    // The joint component is there but holds no body: nothing is attached until something is
    // pulled.
    EXPECT_EQ(puller->FixedJoint()->connectedBody(), nullptr);
    EXPECT_FLOAT_EQ(puller->FixedJoint()->breakForce(), 20000.0f);
    EXPECT_FLOAT_EQ(puller->FixedJoint()->breakTorque(), 100.0f);
    EXPECT_EQ(puller->OnPlayerEntered, Character::HeroStatusAction::KnockOut);
}

} // namespace
} // namespace Vorn::Gameplay
