// A chicken match on the chicken arena on the authority: the heroes spawn with the chickens' flee target,
// chickens come once the match is active, one carried into its carrier's base gives that side a point,
// and the chickens go when the match finishes.

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "hero/ChickenController.h"
#include "hero/ChickenObject.h"
#include "hero/ChickenTarget.h"
#include "hero/Hero.h"
#include "hero/HeroChickenTarget.h"
#include "match/SceneData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "match/modes/chicken/ChickenModeManager.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay {
namespace {

// Plays one match on the real arena with no client connected, from the manager's spawn to the
// finished status. The manager brings the match to active once two players have joined, chickens
// then appear, and one is held and placed in the carrier's base to score. The hub's events are
// static and outlive a world, so the fixture clears them before the arena loads and again after
// the world is torn down.
class ChickenMatchTest : public Testing::ModeMatchWorld {
protected:
    void SetUp() override {
        ModeMatchWorld::SetUp();
        ChickenModeEvents::ClearAll();
        LoadArena("ChickenArena");
    }
    void TearDown() override {
        ModeMatchWorld::TearDown();
        ChickenModeEvents::ClearAll();
    }
};

TEST_F(ChickenMatchTest, ACarriedChickenScoresForItsCarriersSideUntilTheMatchEnds) {
    // One step for the arena to load, since the settings are read through its SceneData.
    Step();
    ASSERT_TRUE(SceneData::HasInstanceCheck());
    const GameMode* mode = Testing::FindMode(*SceneData::Inst()->gameplaySettings, GameplayMode::Chicken);
    ASSERT_NE(mode, nullptr);
    auto* manager = Spawn<ChickenModeManager>(mode->modeManager.Get());
    ASSERT_NE(manager, nullptr);
    PlayerData* carrier = Player("a", 1, Team::BLUE);
    PlayerData* other = Player("b", 2, Team::RED);
    // A record may have no hero yet, so null counts as not ready rather than as a failure.
    const auto ready = [](PlayerData* record) {
        Character::Hero* hero = HeroOf(record);
        return hero != nullptr && hero->IsReady();
    };
    ASSERT_TRUE(StepUntil(
        [&] { return manager->GetMatchStatus() == MatchStatus::Active && ready(carrier) && ready(other); }, 200));

    // Chickens flee every hero.
    auto* target = HeroOf(carrier)->GetComponent<Character::HeroChickenTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->targetType, Character::ChickenTarget::TargetType::RunFrom);
    EXPECT_EQ(target->priority, 10);
    EXPECT_FLOAT_EQ(target->innerRadius, 3.0f);
    EXPECT_FLOAT_EQ(target->outerRadius, 4.0f);

    ASSERT_TRUE(StepUntil([] { return !ChickenObject::Spawned.empty(); }, 100));
    // With no client in the process, the registry holds only the authority's chickens and the
    // first one will do.
    ChickenObject* chicken = ChickenObject::Spawned.front();
    auto* controller = chicken->GetComponent<Character::ChickenController>();
    ASSERT_NE(controller, nullptr);
    // The joint is not added by this test, so finding it shows that the spawner joined the body on
    // its own.
    EXPECT_NE(controller->body->GetComponent<Engine::ConfigurableJoint>(), nullptr);

    // Held by the carrier and brought into its side's base.
    const std::uint8_t side = carrier->TeamID();
    ChickenArenaBase* base = ChickenArenaBase::FindByOwner(side);
    ASSERT_NE(base, nullptr);
    chicken->LiftedBy.SetPickedUpBy(HeroOf(carrier), Character::HandSide::Left);
    chicken->LiftedBy.SetPickedUpBy(HeroOf(carrier), Character::HandSide::Right);
    // The position is set again on each check, as the chicken could otherwise move away between
    // steps. It is held 0.5 above the base's origin until the owner changes, for at most 20 steps.
    ASSERT_TRUE(StepUntil(
        [&] {
            chicken->Body()->SetPosition(base->transform()->position() + Engine::Vector3(0.0f, 0.5f, 0.0f));
            return chicken->OwnerId() == side;
        },
        20));
    Team* team = Teams::GetTeam(side);
    ASSERT_NE(team, nullptr);
    // The side starts from zero and one chicken gives 1.0. Placing it repeatedly must not add a
    // second point.
    EXPECT_NEAR(team->GetTotalScore(), 1.0f, 0.01f);

    // Finishing must remove the chicken even though it is still held and owned by a side.
    manager->SetStatus(MatchStatus::Finished);
    Step();
    EXPECT_TRUE(ChickenObject::Spawned.empty());
}

} // namespace
} // namespace Vorn::Gameplay
