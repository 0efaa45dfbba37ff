// Granting Supers: the hero's level picks the catalog's step, the template comes by config id, and the
// Super reaches a client with its owner and configuration.

#include "engine/core/Testing.h"
#include "models/SuperpowerConfig.h"
#include "supers/tests/SuperWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Super {
namespace {

class SuperSpawnerTest : public Testing::SuperWorld {};

TEST_F(SuperSpawnerTest, TheHerosLevelPicksTheLastStepItHasReached) {
    const struct {
        int level;
        const char* super;
    } cases[] = {
        {0, "super_ice_ball"}, {2, "super_ice_ball"}, {3, "super_ice_ball_deep"}, {9, "super_ice_ball_deep"}};
    std::uint8_t controller = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const float x = 3.0f * controller;
        Character::Hero* hero = HeroAt(controller++, 1, "h_penguin", {x, 0.0f, 0.0f}, c.level);
        Character::Superpower* super = SuperOf(hero);
        ASSERT_NE(super, nullptr);
        ASSERT_NE(super->Config(), nullptr);
        EXPECT_EQ(super->Config()->id, c.super);
        EXPECT_EQ(super->gameObject()->name(), c.super);
        EXPECT_EQ(super->transform()->parent(), hero->transform());
    }
}

TEST_F(SuperSpawnerTest, AHeroWithoutStepsGetsNoSuperAndNothingIsLogged) {
    Engine::Testing::LogCapture log;
    Character::Hero* hero = HeroAt(1, 1, "h_alien", {});
    EXPECT_EQ(SuperObjectOf(hero), nullptr);
    EXPECT_FALSE(Character::SuperpowerMaker::TrySpawn(*hero));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(SuperSpawnerTest, AConfigurationIdThatIsNotPlainLoadsNothing) {
    Character::Hero* hero = HeroAt(1, 1, "h_alien", {});
    Lumio::Shared::Models::SuperpowerConfig config("../x");
    Engine::Testing::LogCapture log;
    EXPECT_EQ(Super::Spawn(*hero, config), nullptr);
    EXPECT_EQ(SuperObjectOf(hero), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 0u);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
}

// A loopback client without a player of its own: its hero copies stay short of ready, and so do their
// Supers, which is enough to see what the full state brought.
TEST_F(SuperSpawnerTest, AClientsCopyFindsItsHeroAndSitsUnderIt) {
    Character::Hero* hero = HeroAt(1, 1, "h_penguin", {});
    Character::Superpower* super = SuperOf(hero);
    ASSERT_NE(super, nullptr);
    Connect(a);
    Character::Superpower* copy = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            copy = CopyOn<Character::Superpower>(a, super->netId());
            return copy != nullptr && copy->Hero() != nullptr;
        },
        100));
    EXPECT_EQ(copy->CharacterNetId(), hero->Character()->netId());
    ASSERT_NE(copy->Config(), nullptr);
    EXPECT_EQ(copy->Config()->id, "super_ice_ball");
    Character::Hero* seen = copy->Hero();
    ASSERT_NE(seen, nullptr);
    EXPECT_NE(seen, hero) << "the client's own copy of the hero";
    EXPECT_EQ(copy->transform()->parent(), seen->transform());

    // The owner's end takes the Super with it on both sides.
    const Engine::Ref<Character::Superpower> gone(copy);
    server.Destroy(hero->gameObject());
    EXPECT_TRUE(StepUntil([&] { return gone.Get() == nullptr; }, 50));
}

} // namespace
} // namespace Vorn::Gameplay::Super
