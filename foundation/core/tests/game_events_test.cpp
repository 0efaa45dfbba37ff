#include "engine/core/Testing.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Vorn::Game {
namespace {

using SharedUtility::Tools::SafeInvoke;

TEST(GameEventsTest, RaisingWithoutSubscribersDoesNothing) {
    Engine::Testing::LogCapture log;
    SafeInvoke(GameEvents::OnHeroUpgraded, "hero", 2);
    SafeInvoke(GameEvents::OnTutorialFinished);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(GameEventsTest, SubscribersRunInOrderAndAThrowingOneEndsOnlyThatRaise) {
    std::vector<std::string> calls;
    const Engine::Action<std::string, std::int32_t> record(
        [&](std::string hero, std::int32_t level) { calls.push_back(hero + ":" + std::to_string(level)); });
    const Engine::Action<std::string, std::int32_t> thrower(
        [](std::string, std::int32_t) { throw std::runtime_error("subscriber failed"); });
    GameEvents::OnHeroUpgraded += record;
    GameEvents::OnHeroUpgraded += record; // added twice, called twice
    GameEvents::OnHeroUpgraded += thrower;
    GameEvents::OnHeroUpgraded += record;
    Engine::Testing::LogCapture log;
    SafeInvoke(GameEvents::OnHeroUpgraded, "h", 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"h:3", "h:3"}));
    EXPECT_EQ(log.Messages(Engine::LogType::Exception), std::vector<std::string>{"subscriber failed"});
    GameEvents::OnHeroUpgraded.Clear();
}

TEST(GameEventsTest, ListArgumentsReachSubscribers) {
    GameEvents::Items seen;
    const Engine::Action<std::string, GameEvents::Items> record(
        [&](std::string, GameEvents::Items items) { seen = std::move(items); });
    GameEvents::OnChestOpened += record;
    SafeInvoke(GameEvents::OnChestOpened, "chest", GameEvents::Items{{"CO", "CU"}});
    GameEvents::OnChestOpened -= record;
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].id, "CO");
    EXPECT_TRUE(GameEvents::OnChestOpened.IsEmpty());
}

} // namespace
} // namespace Vorn::Game
